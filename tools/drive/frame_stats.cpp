#include "frame_stats.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"

namespace sv {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted.empty() ? 0 : Rounded(sorted[CeilToInt(fraction * static_cast<double>(sorted.size())) - 1]);
}

int CountBelow(const Node& node) {
  int count = node.childCount();
  for (const Node* child : node.children()) count += CountBelow(*child);
  return count;
}

double ResidentMegabytes() {
  long allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void FrameStats::Measure(const std::function<void()>& frame) {
  const auto start = std::chrono::steady_clock::now();
  frame();
  frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  mostDrawCalls = std::max(mostDrawCalls, Rendering::drawList().drawCallCount());
}

void FrameStats::Report(Json& answer) {
  std::ranges::sort(frameMs);
  answer["frames"] = frameMs.size();
  answer["frameMs"] = {
      {"median", Percentile(frameMs, 0.5)}, {"p99", Percentile(frameMs, 0.99)}, {"max", Percentile(frameMs, 1)}};
  answer["totalMs"] = Rounded(std::accumulate(frameMs.begin(), frameMs.end(), 0.0));
  answer["physicsMs"] = Rounded(Physics::solverMilliseconds() - physicsMsAtStart);
  answer["drawCalls"] = mostDrawCalls;
  answer["nodes"] = CountBelow(Scenes::root());
  answer["rssMb"] = Rounded(ResidentMegabytes());

  *this = {};
  physicsMsAtStart = Physics::solverMilliseconds();
}

}  // namespace sv
