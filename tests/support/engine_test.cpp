/*
 * Gives each test an engine on a temporary folder and drives it in fixed frames of 1/60 second.
 * Faults are summed over relaunches and compared with expectedFaults at the end.
 */
#include "support/engine_test.h"

#include <filesystem>

#include "engine/base/strings.h"

namespace sv {

EngineTest::EngineTest() : dataFolder(std::filesystem::temp_directory_path() / "scarvale-test-XXXXXX") {
  // mkdtemp writes the name it chose over the X's in the string's own buffer.
  if (!mkdtemp(dataFolder.data())) throw std::runtime_error("cannot make a data folder");
  Launch(START_TIME);
}

EngineTest::~EngineTest() {
  // Shutdown comes before the count so that faults raised while quitting are included, and the
  // folder goes after the engine that uses it.
  if (engine) engine->Shutdown();
  EXPECT_EQ(earlierFaults + (engine ? Faults::count() : 0), expectedFaults);
  engine.reset();
  std::filesystem::remove_all(dataFolder);
}

void EngineTest::Launch(double now) {
  Log::SetOutputEnabled(false);
  engine.emplace(EngineOptions{.dataFolder = dataFolder, .seed = 1, .now = now});
}

void EngineTest::Relaunch() {
  // Read before the engine is reset, so that time doesn't jump back to START_TIME.
  const double now = engine ? Time::wallClock() : START_TIME;
  if (engine) {
    engine->Shutdown();
    earlierFaults += Faults::count();
    engine.reset();
  }
  Launch(now);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->Frame(FRAME_SECONDS);
}

// Half a second becomes 30 frames.
void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FRAME_SECONDS)); }

Node& EngineTest::Spawn(const std::string& yaml, const Placement& placement) {
  const std::string path = fmt::format("Test/Spawn{}", ++spawnCount);
  Content::Define(path, yaml);
  return Instantiate(*Ref(Content::FindTemplate(path)), placement);
}

bool EngineTest::Logged(std::string_view text) {
  return std::ranges::any_of(Log::recent(), [&](const LogLine& line) { return Contains(line.text, text); });
}

}  // namespace sv
