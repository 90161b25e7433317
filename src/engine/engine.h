#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/event.h"

namespace sv {

struct EngineOptions {
  uint64_t seed = 0;
  /// Where the wall clock starts, in seconds since 1970.
  double now = 0;
};

/// One launch of the game. Whoever owns it (the window, the driver, a test) calls `Frame`; its end destroys the scene
/// and every `Global`. There is one at a time.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  ~Engine();

  /// Runs one frame, `realSeconds` after the last.
  void Frame(double realSeconds);

  /// Runs the callback at the start of the next frame. Main thread only.
  static void Post(std::function<void()> callback);
  /// Raised after drawing and before destruction, for work that is done once a frame however often it was asked for.
  static Event<>& frameEnding();

 private:
  static void RunPosted();
  static void RunSteps();
};

}  // namespace sv
