#pragma once

#include <chrono>
#include <functional>

#include "arguments.h"
#include "core/json.h"
#include "frame_stats.h"

namespace sv {

class Engine;

/// Runs the game on a virtual clock and carries out the lines of a script. The commands are in files of their own (see
/// `Command`), and whatever they keep between lines is a `Global`.
class Driver {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60;

  explicit Driver(Engine& engine) : engine(engine) {}

  /// Carries out a line that is not empty, and answers it.
  Json Answer(Arguments line);
  /// Carries out the command that `arguments` starts with; a failure throws.
  void Run(Arguments& arguments, Json& answer);
  /// The answer before this one, which thereby stays the last for the next command too.
  const Json& KeepLastAnswer();

  /// In the background only the clock runs. Once the game has quit nothing does.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds, which may be at once. False when the time is up first.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  /// On the virtual clock, since the launch.
  double elapsedSeconds() const { return static_cast<double>(elapsedFrames) * FRAME_SECONDS; }
  FrameStats& stats() { return frameStats; }

  /// Has each frame drawn and shown by `present` as part of it, and keeps the frames to 60 a second in real time, as
  /// a window would show them.
  void ShowFrames(std::function<void()> present);

 private:
  void RunFrame();
  void AwaitFrameDue();

  Engine& engine;
  FrameStats frameStats;
  Json lastAnswer = Json::object();
  bool keepsLastAnswer = false;
  int64_t elapsedFrames = 0;
  double secondsAsleep = 0;
  std::function<void()> presentFrame;
  std::chrono::steady_clock::time_point nextFrameDue;
};

}  // namespace sv
