// Levels made of segment templates at run time: streamed in order, shuffled whole, or drawn endlessly.

#include <map>

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "run/course/infinite_level_manager.h"
#include "run/course/jit_level_manager.h"
#include "run/course/level_checkpoint.h"
#include "run/course/procedural_level_manager.h"
#include "run/course/procedural_level_segment.h"
#include "run/levels/game_level.h"
#include "support/engine_test.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

/// A flat segment of a given length, with a marker named after it among its entities, so that a test can tell the
/// segments apart.
std::string SegmentYaml(const std::string& name, float length) {
  // Doubled braces come out as single ones. For A with length 100 the bounds reach to 125, the
  // ground and the out connection end at 100, and the marker node under Entities is called A. The
  // connections carry the length that the level managers join segments by.
  return fmt::format(R"(
ProceduralLevelSegment:
  xBounds: [-45, {0}]
  entities: ^Entities
  startHill: ^StartHill
  endHill: ^EndHill
  startConnection: ^In
  endConnection: ^Out
  spawnPoint: ^Start
  endSegmentTransform: ^End
children:
  StartHill: {{}}
  EndHill: {{}}
  Ground: {{from: World/Ground, GroundMesh: {{points: [[0, 0], [{1}, 0]]}}}}
  In: {{position: [0, 0]}}
  Out: {{position: [{1}, 0]}}
  Start: {{SpawnPoint: {{}}, position: [0, 2]}}
  End: {{position: [{1}, 6]}}
  Entities: {{children: {{{2}: {{}}}}}}
)",
                     length + 25, length, name);
}

class StreamedLevelTest : public EngineTest {
 protected:
  StreamedLevelTest() {
    StateController::SetTutorialState(StateController::TutorialState::Done);
    Spawn("StateController: {enabled: false, gameState: GameRunning}");
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: World/Boulder/Player, position: [-50, 1.02]}");
    for (const auto& [name, length] :
         {std::pair("A", 100.0f), std::pair("B", 100.0f), std::pair("Short", 50.0f), std::pair("Long", 80.0f)}) {
      // The templates have to be defined before a test spawns a level whose YAML names them by
      // these paths.
      Content::Define("Test/Segments/" + std::string(name), SegmentYaml(name, length));
    }
    // Three rows rated 1, 2 and 3. A test that needs other rows changes them before SpawnLevel,
    // because the level builds from them as it wakes.
    for (float value : {1.0f, 2.0f, 3.0f}) rows.spawns.push_back({.difficultyRating = value, .coinMultiplier = value});
  }

  /// The manager wakes, and builds its first segments, only once it has its rows.
  template <class Manager>
  Manager& SpawnLevel(const std::string& yaml) {
    Node& holder = Spawn("{active: false}");
    Node& root = Spawn(yaml, {.parent = &holder});
    Manager& level = root.RequireComponent<Manager>();
    // The level points at the fixture's own rows and takes no copy here, so the rows have to stay
    // alive as long as it uses them.
    level.gameLevel = &rows;
    holder.SetActive(true);
    RunFrames(3);
    // A kinematic body ignores gravity and contacts, so from here on the boulder stays exactly
    // where PutBoulderAt sets it.
    Boulder::Instance()->rigid2d().SetType(BodyType::Kinematic);
    return level;
  }

  // The frames give the level time to react to the new place. Tests pass few of them to catch a
  // load under way and about six to let it finish.
  void PutBoulderAt(float x, int frames = 2) {
    Boulder::Instance()->rigid2d().SetPosition(Vec2(x, 1.02f));
    RunFrames(frames);
  }

  /// The markers of the live segments, in level order.
  static std::vector<std::string> Names(const std::vector<Ref<ProceduralLevelSegment>>& segments) {
    std::vector<std::string> names;
    for (const Ref<ProceduralLevelSegment>& segment : segments) {
      // Empty references and segments without a marker are passed over, so the result can be
      // shorter than the input.
      if (segment && segment->entities && !segment->entities->children().empty())
        names.push_back(segment->entities->children().front()->name());
    }
    return names;
  }

  GameLevel rows;
};

class Streamed : public StreamedLevelTest {
 protected:
  JITLevelManager& SpawnStreamed(const std::vector<std::pair<std::string, float>>& segments) {
    std::string data;
    for (const auto& [name, length] : segments) {
      // The comma after the last entry is fine in a YAML flow list. The positions must agree with
      // the template's own connections, or the level's validation refuses it.
      data += fmt::format(
          "{{path: Test/Segments/{}, startConnectionPosition: [0, 0], endConnectionPosition: [{}, 0]}},", name, length);
    }
    return SpawnLevel<JITLevelManager>(
        "JITLevelManager: {checkpointPrefab: World/Level/SegmentCheckpoint, despawnPrevLevelDistance: 60, "
        "spawnableData: [" +
        data + "]}");
  }
};

TEST_F(Streamed, ProgressAndPlaceComeFromTheWrittenLengths) {
  JITLevelManager& level = SpawnStreamed({{"A", 100}, {"Long", 80}});
  struct Case {
    float progress, x;
  };
  // The whole part of the progress counts finished segments and the fraction is a share of the
  // next one's length: 1.5 is 100 + 0.5 * 80 = 140. Progress 3 is beyond the two segments and
  // stays at the finish, 180.
  for (const auto [progress, x] :
       {Case{0, 0}, Case{0.5f, 50}, Case{1, 100}, Case{1.5f, 140}, Case{2, 180}, Case{3, 180}}) {
    EXPECT_FLOAT_EQ(level.ComputeXFromProgress(progress), x) << "at progress " << progress;
  }
  EXPECT_EQ(level.Survey().streamedSegmentLengths, (std::vector<float>{100, 80}));

  PutBoulderAt(-0.001f);
  EXPECT_EQ(level.ComputeBoulderProgress(), 0) << "left of the start";
  PutBoulderAt(150, 4);
  // At 150 the boulder is 50 into the segment of 80, so 1 + 50 / 80 = 1.625.
  EXPECT_NEAR(level.ComputeBoulderProgress(), 1.625f, 1e-4);
  // Past the finish a run records no more than the level holds.
  PutBoulderAt(260, 4);
  EXPECT_EQ(level.ComputeBoulderProgress(), 2);
}

TEST_F(Streamed, SegmentsComeOneAtATimeAndGoBehindTheBoulder) {
  JITLevelManager& level = SpawnStreamed({{"A", 100}, {"B", 100}, {"A", 100}, {"B", 100}});
  PutBoulderAt(1, 6);
  EXPECT_EQ(level.numSegmentsSpawned(), 2) << "the second was asked for at once, 120 m from the first's end";
  EXPECT_TRUE(level.spawnedSegments().front()->isStart());
  // Each template has a SpawnPoint, yet with two segments spawned just one is listed.
  EXPECT_EQ(level.spawnPoints.size(), 1u);

  // The newest segment ends at 200, only 119 m away, but the boulder is still in the first one and
  // so nothing loads.
  PutBoulderAt(81, 1);
  EXPECT_FALSE(level.isStreaming()) << "only the newest segment's end asks for more";
  PutBoulderAt(101, 2);
  EXPECT_EQ(level.currentSegmentIndex(), 1);
  EXPECT_TRUE(level.isStreaming()) << "in the newest, 100 m from its end";
  // This second request falls while the load is still running, which is why the step before ran
  // for two frames only.
  level.SpawnSegment(false);
  PutBoulderAt(102, 6);
  EXPECT_EQ(level.numSegmentsSpawned(), 3) << "a second request while one loads starts no second load";
  EXPECT_EQ(Names(level.spawnedSegments()), (std::vector<std::string>{"A", "B", "A"}));

  // The second segment starts at 100, so the boulder is 61 m into it and past the despawn distance
  // of 60. The index counts live segments, so it drops from 1 to 0 when the first one goes.
  PutBoulderAt(161, 2);
  EXPECT_EQ(level.numSegmentsDestroyed(), 1) << "60 m into the current one, the one before goes";
  EXPECT_EQ(level.currentSegmentIndex(), 0);
  // The last step puts the boulder at 410, beyond the finish at 400, so the loop also covers a
  // boulder that has left the level.
  for (float x = 170; x < 420; x += 10) {
    PutBoulderAt(x, 6);
    EXPECT_LT(level.currentSegmentIndex(), std::ssize(level.spawnedSegments()));
    EXPECT_LE(level.spawnedSegments().size(), 3u);
  }
  EXPECT_EQ(level.numSegmentsSpawned(), 4);
  EXPECT_TRUE(level.spawnedSegments().back()->isEnd());
  EXPECT_TRUE(level.spawnedSegments().back()->endHill->activeSelf()) << "the run-out past the finish";
  EXPECT_FALSE(level.spawnedSegments().back()->startHill->activeSelf());
  // Four segments meet at three joints, and the list still holds all three although segments
  // behind the boulder are gone.
  EXPECT_EQ(level.spawnedCheckpoints().size(), 3u) << "none at the end of the last";
  EXPECT_EQ(level.ComputeBoulderProgress(), 4);
}

TEST_F(Streamed, ALevelOfOneSegmentIsItsStartAndEnd) {
  JITLevelManager& level = SpawnStreamed({{"A", 100}});
  PutBoulderAt(90, 5);
  ASSERT_EQ(level.spawnedSegments().size(), 1u);
  EXPECT_TRUE(level.spawnedSegments().front()->isStart() && level.spawnedSegments().front()->isEnd());
  EXPECT_TRUE(level.spawnedSegments().front()->endHill->activeSelf());
  EXPECT_TRUE(level.spawnedCheckpoints().empty());
  EXPECT_FALSE(level.isStreaming());
}

using Shuffled = Streamed;

TEST_F(Shuffled, EachPassUsesEveryTemplateOnce) {
  // With the fixture's three rows this makes five, and the level gets one segment for each row.
  // Two templates then give two full passes and one segment of a third.
  for (float value : {4.0f, 5.0f}) rows.spawns.push_back({.difficultyRating = value});
  auto& level = SpawnLevel<ProceduralLevelManager>(
      "ProceduralLevelManager: {spawnables: [Test/Segments/A, Test/Segments/B], checkpointPrefab: "
      "World/Level/SegmentCheckpoint, finishLinePrefab: World/Level/FinishLine}");
  std::vector<std::string> order;
  for (const Ref<LevelSegment>& segment : level.segments) {
    // The list holds the base type. A cast to a reference throws when the segment is of another
    // kind, which fails the test instead of reading through a null pointer.
    order.push_back(dynamic_cast<ProceduralLevelSegment&>(*segment).entities->children().front()->name());
  }
  ASSERT_EQ(order.size(), 5u);
  EXPECT_NE(order[0], order[1]);
  EXPECT_NE(order[2], order[3]);
  ASSERT_EQ(level.checkpoints.size(), 4u);
  // Both templates are 100 long, so the places are the same whichever order the shuffle gives.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(level.checkpoints[i]->transform().position().x, 100 * (i + 1));
  ASSERT_TRUE(level.finishLine);
  EXPECT_EQ(level.finishLine->transform().position().x, 500);
  EXPECT_EQ(level.segments[3]->levelSpawn()->difficultyRating, 4) << "row k goes to segment k";
}

TEST_F(Shuffled, ALevelOfOneRowIsItsStartAndEndAndFinish) {
  // Cut before the level is spawned, since one row has to yield one segment with no joint and so
  // no checkpoint.
  rows.spawns.resize(1);
  auto& level = SpawnLevel<ProceduralLevelManager>(
      "ProceduralLevelManager: {spawnables: [Test/Segments/A, Test/Segments/B], checkpointPrefab: "
      "World/Level/SegmentCheckpoint, finishLinePrefab: World/Level/FinishLine}");
  ASSERT_EQ(level.segments.size(), 1u);
  const auto& only = dynamic_cast<ProceduralLevelSegment&>(*level.segments[0]);
  EXPECT_TRUE(only.isStart() && only.isEnd());
  EXPECT_TRUE(level.checkpoints.empty());
  EXPECT_EQ(level.finishLine->transform().position().x, 100);
}

class Endless : public Streamed {
 protected:
  InfiniteLevelManager& SpawnEndless(const std::string& spawnables, std::optional<int> seed = 7) {
    // The seed does not belong to a level object, so it can be set first, before the level wakes
    // and draws its first segments.
    InfiniteLevelManager::activeSeed() = seed;
    return SpawnLevel<InfiniteLevelManager>(
        "InfiniteLevelManager: {checkpointPrefab: World/Level/SegmentCheckpoint, spawnNextLevelDistance: 120, "
        "despawnPrevLevelDistance: 30, spawnables: [" +
        spawnables + "]}");
  }
};

TEST_F(Endless, TheQueueGrowsInWholeBags) {
  InfiniteLevelManager& level = SpawnEndless("Test/Segments/A, Test/Segments/B, Test/Segments/Short");
  const size_t taken = level.spawnHistory().size();
  const size_t queued = level.toSpawnQueue().size();
  // Two more than the queue holds can't be met exactly, as the queue grows by a shuffled set of
  // all three templates at a time.
  level.FillSpawnQueueToLength(static_cast<int>(queued) + 2);
  EXPECT_EQ(level.toSpawnQueue().size(), queued + 3) << "one more bag of three";
  // What was already taken comes first and the queue follows. The queue alone could begin in the
  // middle of a bag, and the groups of three below would then not line up.
  std::vector<int> all = level.spawnHistory();
  all.insert(all.end(), level.toSpawnQueue().begin(), level.toSpawnQueue().end());
  for (int bag = 0; bag + 3 <= std::ssize(all); bag += 3) {
    EXPECT_TRUE(std::is_permutation(all.begin() + bag, all.begin() + bag + 3, std::vector{0, 1, 2}.begin()));
  }
  EXPECT_GE(taken, 1u);
}

TEST_F(Endless, PlacesComeFromTheSegmentsThatWillBePlayed) {
  InfiniteLevelManager& level = SpawnEndless("Test/Segments/A, Test/Segments/Short, Test/Segments/Long");
  const std::map<std::string, float> lengths = {{"A", 100}, {"Short", 50}, {"Long", 80}};
  std::vector<float> predicted;
  // All places are asked for before the boulder moves, so the level has to fix the order of
  // segments it has not yet spawned and keep to it later.
  for (int k = 0; k <= 6; ++k) predicted.push_back(level.ComputeXFromProgress(static_cast<float>(k)));
  const float half = level.ComputeXFromProgress(2.5f);

  // Played out, each segment starts where its progress said.
  std::vector<float> starts;
  for (float x = 0; x < predicted[6] - 10; x += 10) {
    PutBoulderAt(x, 1);
    for (const Ref<ProceduralLevelSegment>& segment : level.spawnedSegments()) {
      const float start = segment->startConnection->transform().position().x;
      // Segments behind the boulder are destroyed on the way, so a start is noted when first seen.
      // A live segment is met on many steps, and its unchanged start is kept once.
      if (std::ranges::find(starts, start) == starts.end()) starts.push_back(start);
    }
  }
  ASSERT_GE(starts.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(starts[k], predicted[k], 1e-3) << "segment " << k;
  const auto& history = level.spawnHistory();
  // The history holds indices into the spawnables, so these names must stand in the same order as
  // in the SpawnEndless call. If the order were A, Short, Long, segment 2 would start at 150 and
  // its half would be 150 + 40 = 190.
  const float third = lengths.at(std::vector<std::string>{"A", "Short", "Long"}[history[2]]);
  EXPECT_NEAR(half, predicted[2] + third / 2, 1e-3) << "half of segment 2, not of segment 3";
}

TEST_F(Endless, ValuesGrowPastTheRowsByTheCustomData) {
  rows.spawns = {{.difficultyRating = 1}, {.difficultyRating = 2}};
  rows.customData = R"({"difficulty": {"inc": 0.1, "mult": 1.05}})";
  InfiniteLevelManager& level = SpawnEndless("Test/Segments/A");
  Node& entity = Spawn("{}");
  const auto at = [&](float x) {
    entity.transform().SetPosition(Vec2(x, 0));
    return level.ComputeDifficultyScale(rows, entity.transform());
  };
  EXPECT_NEAR(at(50), 1.5f, 1e-4) << "between the rows";
  PutBoulderAt(150, 3);
  EXPECT_NEAR(at(100.001f), 2, 1e-3) << "the last row's segment starts at its value";
  // One step past the last row gives (2 + 0.1) * 1.05 = 2.205, reached at the end of the second
  // segment. The next step gives (2 + 2 * 0.1) * 1.05 * 1.05 = 2.4255: the increments add up first
  // and the factor is then applied once for each step.
  EXPECT_NEAR(at(199.999f), 2.205f, 1e-3);
  PutBoulderAt(250, 3);
  EXPECT_NEAR(at(299.999f), 2.4255f, 1e-3);

  GameLevel plain;
  plain.spawns = rows.spawns;
  // The call below is still given rows, custom data and all. Swapping the level's own gameLevel is
  // enough to stop the growth.
  level.gameLevel = &plain;
  EXPECT_NEAR(at(299.999f), 2, 1e-4) << "without custom data the last row stands";
}

/// A long run: the hill has no gap, the count of nodes stays flat, the difficulty rises, and a seed gives its order.
TEST_F(Endless, ALongRunStaysWholeFlatAndHarder) {
  rows.customData = R"({"difficulty": {"inc": 0.5, "mult": 1.02}})";
  InfiniteLevelManager& level = SpawnEndless("Test/Segments/A, Test/Segments/Short, Test/Segments/Long", 42);
  Node& entity = Spawn("{}");
  const auto countNodes = [] {
    int count = 0;
    // The walk keeps its own stack instead of recursing, and the root itself is counted too.
    std::vector<const Node*> open = {&Scenes::root()};
    while (!open.empty()) {
      const Node* node = open.back();
      open.pop_back();
      ++count;
      for (const Node* child : node->children()) open.push_back(child);
    }
    return count;
  };

  float lastDifficulty = 0;
  int nodesAt1000 = 0;
  for (float x = 0; x <= 4000; x += 5) {
    PutBoulderAt(x, 1);
    const auto& live = level.spawnedSegments();
    // Starting at 1 compares each live segment with the one before it and does nothing when fewer
    // than two are live.
    for (size_t i = 1; i < live.size(); ++i) {
      ASSERT_NEAR(live[i]->startConnection->transform().position().x,
                  live[i - 1]->endConnection->transform().position().x, 1e-3)
          << "a gap at " << x;
    }
    // The steps are multiples of 5, which a float holds exactly at this size, so the remainder
    // does reach 0 and the test for 1000 below is exact as well.
    if (std::fmod(x, 250) == 0) {
      entity.transform().SetPosition(Vec2(x, 0));
      const float difficulty = level.ComputeDifficultyScale(rows, entity.transform());
      EXPECT_GT(difficulty, lastDifficulty) << "at " << x;
      lastDifficulty = difficulty;
    }
    if (x == 1000) nodesAt1000 = countNodes();
  }
  // The number of live segments varies a little with their lengths, hence the margin of 30 nodes.
  EXPECT_LE(countNodes(), nodesAt1000 + 30) << "segments behind are destroyed";
  // A bag of the three templates is 230 m long, so 4000 m take about 17 bags, or some 52 segments.
  EXPECT_GT(level.numSegmentsDestroyed(), 40);
  // Copied now because the history belongs to the level that is destroyed next. More than 40
  // segments were destroyed, so 40 entries exist.
  const std::vector<int> order(level.spawnHistory().begin(), level.spawnHistory().begin() + 40);

  // The same seed, another level: the same order.
  Destroy(level.node());
  RunFrames(1);
  InfiniteLevelManager& again = SpawnEndless("Test/Segments/A, Test/Segments/Short, Test/Segments/Long", 42);
  // Filling the queue shows the planned order without playing the level again. Whole bags can
  // overshoot, so the list is cut to 40 before the comparison.
  again.FillSpawnQueueToLength(40);
  std::vector<int> replay = again.spawnHistory();
  replay.insert(replay.end(), again.toSpawnQueue().begin(), again.toSpawnQueue().end());
  replay.resize(40);
  EXPECT_EQ(replay, order);
}

TEST_F(Streamed, TheContentCheckRefusesLevelsThatCannotBeBuilt) {
  const auto refused = [&](const std::string& yaml) {
    // An inactive parent keeps the level from waking, so Validate is what judges it and nothing is
    // built from bad data.
    Node& holder = Spawn("{active: false}");
    Node& root = Spawn(yaml, {.parent = &holder});
    for (const auto& component : root.components()) {
      try {
        component->Validate();
      } catch (const std::exception&) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(
      refused("ProceduralLevelManager: {checkpointPrefab: World/Level/SegmentCheckpoint, finishLinePrefab: "
              "World/Level/FinishLine}"));
  EXPECT_TRUE(refused("InfiniteLevelManager: {checkpointPrefab: World/Level/SegmentCheckpoint}"));
  EXPECT_TRUE(refused("JITLevelManager: {}"));
  EXPECT_TRUE(
      refused("JITLevelManager: {spawnableData: [{path: Test/Segments/Gone, endConnectionPosition: [100, 0]}]}"));
  EXPECT_TRUE(refused("JITLevelManager: {spawnableData: [{path: Test/Segments/A, endConnectionPosition: [90, 0]}]}"))
      << "connections that the template does not have";
  EXPECT_TRUE(
      refused("ProceduralLevelManager: {spawnables: [Test/Segments/A, Test/Segments/Short], checkpointPrefab: "
              "World/Level/SegmentCheckpoint, finishLinePrefab: World/Level/FinishLine}"))
      << "shuffled segments of two lengths";
  // Each segment is 100 long, so the boulder never gets more than 100 m into one before the next
  // begins.
  EXPECT_TRUE(
      refused("JITLevelManager: {despawnPrevLevelDistance: 100, spawnableData: [{path: Test/Segments/A, "
              "endConnectionPosition: [100, 0]}, {path: Test/Segments/A, endConnectionPosition: [100, 0]}]}"))
      << "nothing would ever despawn";
  // A sound level has to pass, or the checks above would hold even if the helper refused
  // everything.
  EXPECT_FALSE(refused("JITLevelManager: {spawnableData: [{path: Test/Segments/A, endConnectionPosition: [100, 0]}]}"));
}

}  // namespace
}  // namespace sv
