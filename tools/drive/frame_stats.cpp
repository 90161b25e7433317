/*
 * Times frames and sums up their cost for a report. Measure adds one real time and one processor
 * time per frame, and keeps the highest draw call count and painted area. Report turns these into
 * figures and then clears them, so each report covers the frames since the one before. Memory,
 * node count and time since launch are read at the moment of the report. The process figures come
 * from /proc, so this needs Linux.
 */
#include "frame_stats.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <numeric>

#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"

namespace sv {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Takes the nearest rank from ascending values. Of ten values, 0.5 gives index ceil(5) - 1 = 4,
// and 0.99 gives ceil(9.9) - 1 = 9. The fraction must be above 0, since 0 would give index -1.
double Percentile(const std::vector<double>& sorted, double fraction) {
  return sorted.empty() ? 0 : Rounded(sorted[CeilToInt(fraction * static_cast<double>(sorted.size())) - 1]);
}

int CountBelow(const Node& node) {
  int count = node.childCount();
  for (const Node* child : node.children()) count += CountBelow(*child);
  return count;
}

// Counts the calling thread alone, so both readings around a frame must come from the thread that
// runs it.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Real time since the process started, from what the kernel recorded of its start (to a hundredth of a second).
double SecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The name in parentheses may hold spaces, so count from its end: the start time is the 20th field after it.
  std::getline(stat, field, ')');
  for (int i = 0; i < 20 && stat >> field;) ++i;
  timespec now{};
  // The kernel gives the start in clock ticks since boot, time asleep included, which is what this
  // clock counts. At 100 ticks a second, 12345 ticks are 123.45 s.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startSeconds;
}

// Sorts the caller's list in place, so the order of the frames is lost.
std::map<std::string, double> Spread(std::vector<double>& values) {
  std::ranges::sort(values);
  return {{"median", Percentile(values, 0.5)}, {"p99", Percentile(values, 0.99)}, {"max", Percentile(values, 1)}};
}

double ResidentMegabytes() {
  long allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void FrameStats::Measure(const std::function<void()>& frame) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadMilliseconds();
  frame();
  // A frame that throws records nothing, which keeps the two lists equally long.
  cpuMs.push_back(ThreadMilliseconds() - cpuStart);
  frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  const DrawList& picture = Rendering::drawList();
  mostDrawCalls = std::max(mostDrawCalls, picture.drawCallCount());
  // Without a GPU, drawing costs about as much as the pixels it paints.
  float area = 0;
  for (const DrawList::Batch& batch : picture.batches()) area += batch.area;
  const Vec2 screen = picture.screenSize();
  // Overlapping batches add up, so the result can pass 1: areas of 780000 and 390000 on a 1300x600
  // screen make 1.5.
  if (screen.x > 0 && screen.y > 0) mostScreensPainted = std::max(mostScreensPainted, area / (screen.x * screen.y));
}

void FrameStats::Report(Json& answer) {
  answer["frames"] = frameMs.size();
  answer["totalMs"] = Rounded(std::accumulate(frameMs.begin(), frameMs.end(), 0.0));
  answer["frameMs"] = Spread(frameMs);
  answer["cpuMs"] = Spread(cpuMs);
  answer["physicsMs"] = Rounded(Physics::solverMilliseconds() - physicsMsAtStart);
  answer["drawCalls"] = mostDrawCalls;
  answer["screensPainted"] = Rounded(mostScreensPainted);
  answer["nodes"] = CountBelow(Scenes::root());
  answer["rssMb"] = Rounded(ResidentMegabytes());
  answer["launchSeconds"] = Rounded(SecondsSinceLaunch());

  *this = {};
  // The solver's time is a running total. The reset has just zeroed this mark, so it has to be set
  // afterwards.
  physicsMsAtStart = Physics::solverMilliseconds();
}

}  // namespace sv
