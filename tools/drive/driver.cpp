/*
 * Turns script lines into command calls and advances the engine in steps of 1/60 s. Answer runs a
 * command through Run and turns its exceptions into a failed answer; commands call back into the
 * driver to run frames, which all pass through RunFrame.
 */
#include "driver.h"

#include <thread>

#include "command.h"
#include "engine/base/math.h"
#include "engine/device/application.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace sv {

Json Driver::Answer(Arguments line) {
  Json answer = {{"ok", true}};
  keepsLastAnswer = false;
  try {
    Run(line, answer);
  } catch (const std::exception& error) {
    answer["ok"] = false;
    answer["error"] = error.what();
  }
  // After KeepLastAnswer the stored answer stays, so asking again yields the same one.
  if (!keepsLastAnswer) lastAnswer = answer;
  return answer;
}

void Driver::Run(Arguments& arguments, Json& answer) {
  const std::string name = arguments.TakeWord("COMMAND");
  const auto command = Command::all().find(name);
  if (command == Command::all().end()) throw std::invalid_argument(fmt::format("there is no command {}", name));
  command->second(*this, arguments, answer);
  arguments.Finish();
}

const Json& Driver::KeepLastAnswer() {
  keepsLastAnswer = true;
  return lastAnswer;
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void Driver::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FRAME_SECONDS)); }

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the budget, so it still counts if the last frame fulfils it.
  for (int framesLeft = RoundToInt(seconds / FRAME_SECONDS); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::RunFrame() {
  // Counted before the early returns, so elapsedSeconds() advances even while asleep or quitting.
  ++elapsedFrames;
  if (Application::isQuitting()) return;
  if (Application::isAsleep()) {
    secondsAsleep += FRAME_SECONDS;
    return;
  }
  // A server answers in real time, so the clock keeps to it while a request is out.
  Http::AwaitAnswers(FRAME_SECONDS);
  // Waiting outside Measure keeps the idle time out of the frame's measurement.
  if (presentFrame) AwaitFrameDue();
  frameStats.Measure([&] {
    // The first frame after waking receives the whole sleep once: 60 frames asleep make a step of
    // 61/60 s.
    engine.Frame(FRAME_SECONDS + std::exchange(secondsAsleep, 0));
    if (presentFrame) presentFrame();
  });
}

void Driver::ShowFrames(std::function<void()> present) {
  presentFrame = std::move(present);
  nextFrameDue = std::chrono::steady_clock::now();
}

void Driver::AwaitFrameDue() {
  using Clock = std::chrono::steady_clock;
  std::this_thread::sleep_until(nextFrameDue);
  // A late frame is not made up for by hurrying the next ones.
  nextFrameDue =
      std::max(nextFrameDue + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS)),
               Clock::now());
}

}  // namespace sv
