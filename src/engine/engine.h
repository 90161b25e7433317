#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/event.h"

namespace sv {

struct EngineOptions {
  /// Where the player's files are. Without one nothing is loaded or stored.
  std::string dataFolder;
  uint64_t seed = 0;
  /// Where the wall clock starts, in seconds since 1970.
  double now = 0;
};

/// One launch of the game. Whoever owns it (the window, the driver, a test) calls `Frame`; its end destroys the scene
/// and every `Global`. There is one at a time.
class Engine {
 public:
  /// Throws, with a message meant for the player, when the data folder cannot be used.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  ~Engine();

  /// Runs one frame, `realSeconds` after the last.
  void Frame(double realSeconds);
  /// Quits the game: says so, destroys the scene and stores the preferences. The destructor does it if nobody has.
  void Shutdown();

  /// Runs the callback on the main thread at the start of the next frame. Any thread may post, once the first frame
  /// has begun; a library's callback hands its work over this way.
  static void Post(std::function<void()> callback);
  /// Raised after drawing and before destruction, for work that is done once a frame however often it was asked for.
  static Event<>& frameEnding();

 private:
  static void RunPosted();
  static void RunSteps();

  bool isShutDown = false;
};

}  // namespace sv
