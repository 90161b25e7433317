#include "support/engine_test.h"

#include "engine/base/strings.h"

namespace sv {

EngineTest::EngineTest() {
  engine.emplace(EngineOptions{.seed = 1, .now = START_TIME});
  Log::SetOutputEnabled(false);
}

EngineTest::~EngineTest() { EXPECT_EQ(Faults::count(), expectedFaults); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->Frame(FRAME_SECONDS);
}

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
