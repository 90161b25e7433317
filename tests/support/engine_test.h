#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/prelude.h"

namespace sv {

/// A test with a freshly launched engine, the real content, an empty scene and a data folder of its own. It fails on
/// any fault it did not expect.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FRAME_SECONDS = 1.0 / 60;
  /// Noon on 1 January 2030.
  static constexpr double START_TIME = 1893499200;

  EngineTest();
  ~EngineTest() override;

  /// Quits the game and launches it again on the same data folder, with the wall clock where it stood.
  void Relaunch();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Instantiates a template written in the test.
  Node& Spawn(const std::string& yaml, const Placement& placement = {});
  /// Whether a log line so far contains the text.
  static bool Logged(std::string_view text);

  int expectedFaults = 0;
  std::optional<Engine> engine;

 private:
  void Launch(double now);

  std::string dataFolder;
  int earlierFaults = 0;
  int spawnCount = 0;
};

}  // namespace sv
