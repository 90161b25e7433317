/*
 * Checks how a level turns the boulder's x into progress, difficulty, active segments, completed
 * checkpoints and race position. Most tests build a small level with `SpawnLevel`, which makes the
 * boulder kinematic, then place it by hand and run frames so that the level reacts. Zombies and
 * ordered placeholders serve as segment content whose coming and going can be counted. The last
 * two tests spawn nothing: they read the real level templates and compare them with the campaign's
 * rows and with the reach of the view.
 */
#include "run/course/level_manager.h"

#include <cmath>

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "engine/physics/body.h"
#include "engine/text/world_label.h"
#include "run/course/level_checkpoint.h"
#include "run/course/level_segment.h"
#include "run/course/procedural_level_segment.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "support/engine_test.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/instantiate_on_start.h"

namespace sv {
namespace {

/// Notes the order in which the placeholders of a segment run, by their x.
std::vector<float>& SpawnOrder() { return Global<std::vector<float>>(); }

// Stands in for a placeholder that would spawn something. It only records its x and returns null,
// so the test sees the order of the calls and no new nodes.
class OrderedSpawner : public InstantiateOnStart {
 public:
  Node* InstantiateObject(LevelSegment* /*segment*/) override {
    SpawnOrder().push_back(transform().position().x);
    return nullptr;
  }
};
SV_COMPONENT(OrderedSpawner);

/// Start at 10, checkpoints at 110 and 210, the finish at 310; rows worth 1, 2 and 3.
class LevelManagerTest : public EngineTest {
 protected:
  LevelManagerTest() {
    StateController::SetTutorialState(StateController::TutorialState::Done);
    // The component is disabled, so the state stays at `GameRunning` while nothing drives it on.
    Spawn("StateController: {enabled: false, gameState: GameRunning}");
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    // The ground reaches from -100 to 500 and so lies under every x at which `PutBoulderAt` sets
    // the boulder down.
    Spawn("{from: World/Ground, GroundMesh: {points: [[-100, 0], [500, 0]]}}");
    boulderNode = &Spawn("{from: World/Boulder/Player, position: [-50, 1.02]}");
    // Difficulty and coin multiplier get the same values, so one table of cases can test both.
    for (float value : {1.0f, 2.0f, 3.0f}) rows.spawns.push_back({.difficultyRating = value, .coinMultiplier = value});
  }

  // The text given is put in as the children of segment B and has to keep the indentation of that
  // list. Without it B stays empty.
  LevelManager& SpawnLevel(const std::string& segments = "") {
    Node& root = Spawn(R"(
LevelManager: {spawnPoints: [^Start], checkpoints: [^A/C1, ^C2], finishLine: ^Finish, segments: [^A, ^B]}
children:
  Start: {SpawnPoint: {}, position: [10, 2]}
  A:
    LevelSegment: {xBounds: [0, 120]}
    children:
      C1: {LevelCheckpoint: {}, position: [110, 0]}
      Zombie: {from: World/Zombies/Shambler, position: [60, 0]}
  C2: {LevelCheckpoint: {}, position: [210, 0]}
  B:
    LevelSegment: {xBounds: [200, 300]}
    children:
)" + segments + R"(
  Finish: {position: [310, 0]})");
    LevelManager& level = root.RequireComponent<LevelManager>();
    // The level only points to the fixture's rows, which live as long as the test does.
    level.gameLevel = &rows;
    // Its spawn point takes the boulder to the start; from there the test moves it about by hand.
    RunFrames(1);
    // A kinematic body ignores gravity and contacts, so the boulder stays where a test puts it.
    Boulder::Instance()->rigid2d().SetType(BodyType::Kinematic);
    return level;
  }

  void PutBoulderAt(float x) {
    // Two frames pass with each move, which matters to tests that count what happens in a frame.
    Boulder::Instance()->rigid2d().SetPosition(Vec2(x, 1.02f));
    RunFrames(2);
  }

  Node* boulderNode = nullptr;
  GameLevel rows;
};

TEST_F(LevelManagerTest, ProgressRunsThroughTheCheckpointsAndBack) {
  LevelManager& level = SpawnLevel();
  RunFrames(1);
  struct Case {
    float x;
    float progress;
  };
  // The marks are 100 m apart, so progress is (x - 10) / 100, held between 0 and 3: x 160 gives
  // 1.5, and 311 or 5000 still gives 3.
  for (const auto [x, progress] : {Case{9.999f, 0}, Case{10, 0}, Case{60, 0.5f}, Case{110, 1}, Case{160, 1.5f},
                                   Case{209, 1.99f}, Case{300, 2.9f}, Case{310, 3}, Case{311, 3}, Case{5000, 3}}) {
    // The height of 50 shows that only x counts.
    Boulder::Instance()->rigid2d().SetPosition(Vec2(x, 50));
    EXPECT_NEAR(level.ComputeBoulderProgress(), progress, 1e-4) << "at x " << x;
    // The way back is tested between start and finish alone. Outside them many x share progress 0
    // or 3, and the level can only answer with 10 or 310.
    if (x >= 10 && x <= 310) EXPECT_NEAR(level.ComputeXFromProgress(progress), x, 1e-3) << "at x " << x;
  }
  EXPECT_EQ(level.ComputeXFromProgress(0), 10);
  EXPECT_EQ(level.ComputeXFromProgress(2), 210);
  EXPECT_EQ(level.ComputeXFromProgress(7), 310);
}

TEST_F(LevelManagerTest, RowsGiveTheValueAtEachCheckpoint) {
  LevelManager& level = SpawnLevel();
  Node& entity = Spawn("{}");
  struct Case {
    float x;
    float value;
  };
  // The rows hold at the start, the first and the second checkpoint. At x 60, halfway from 10 to
  // 110, the value is halfway from 1 to 2; from 210 on there is no further row, so it stays at 3.
  for (const auto [x, value] :
       {Case{-20, 1}, Case{10, 1}, Case{60, 1.5f}, Case{160, 2.5f}, Case{260, 3}, Case{900, 3}}) {
    entity.transform().SetPosition(Vec2(x, 0));
    EXPECT_NEAR(level.ComputeDifficultyScale(rows, entity.transform()), value, 1e-4) << "at x " << x;
    EXPECT_NEAR(level.ComputeCoinMultiplier(rows, entity.transform()), value, 1e-4) << "at x " << x;
  }
}

TEST_F(LevelManagerTest, CustomDataNeedsBothNumbers) {
  const auto read = [](const char* text) { return LevelManager::GetDifficultyScaleFromJSON(Json::parse(text)); };
  EXPECT_EQ(read(R"({"difficulty": {"inc": 0.5, "mult": 1.1}})"), std::pair(0.5f, 1.1f));
  // A lone `inc` is not used by itself: the pair falls back to 0 and 1, which add nothing and
  // multiply by one.
  EXPECT_EQ(read(R"({"difficulty": {"inc": 0.5}})"), std::pair(0.0f, 1.0f));
  EXPECT_EQ(read(R"({"coinMultiplier": {"inc": 0.5, "mult": 1.1}})"), std::pair(0.0f, 1.0f));
}

TEST_F(LevelManagerTest, SegmentsComeAndGoWithTheBoulder) {
  LevelManager& level = SpawnLevel();
  // A `Ref` turns false once its object is destroyed, so these can still be asked after the
  // segment has been culled.
  Ref<LevelSegment> first = level.segments[0], second = level.segments[1];
  Ref<LevelCheckpoint> checkpoint = level.checkpoints[0];
  PutBoulderAt(-50);
  EXPECT_FALSE(first->node().activeSelf()) << "more than 10 m before its range";
  PutBoulderAt(50);
  EXPECT_TRUE(first->node().activeSelf());
  EXPECT_FALSE(second->node().activeSelf());
  int zombies = 0;
  for (Zombie* zombie : level.GetZombieEnumerable()) zombies += zombie != nullptr;
  EXPECT_EQ(zombies, 1);

  // Segment A ends at 120, so 135 is 15 m past it: beyond the margin of 10, yet too near to be
  // culled.
  PutBoulderAt(135);
  EXPECT_FALSE(first->node().activeSelf()) << "more than 10 m past its range";
  // The checkpoint was spawned below A, and being active in the hierarchy with A switched off
  // means it no longer hangs there.
  EXPECT_TRUE(checkpoint->node().activeInHierarchy()) << "a checkpoint stays when its segment goes";
  for (Zombie* zombie : level.GetZombieEnumerable()) ADD_FAILURE() << "an inactive segment's " << zombie->DebugName();

  PutBoulderAt(221);
  EXPECT_FALSE(first) << "culled for good, 100 m past its range";
  // The list keeps an empty entry in A's place, so B is still found at index 1. Code that walks
  // the segments has to expect such gaps.
  EXPECT_FALSE(level.segments[0]);
  EXPECT_TRUE(checkpoint) << "a checkpoint outlives its segment";
  EXPECT_TRUE(second->node().activeSelf());
}

TEST_F(LevelManagerTest, TheWalksPassOverDestroyedZombies) {
  LevelManager& level = SpawnLevel();
  PutBoulderAt(50);
  // A copy of the segment's zombie goes into the global list, so the walk has one zombie to find
  // in each of its two sources.
  Zombie& global = Instantiate(*level.segments[0]->zombies[0]);
  level.globalZombies.emplace_back(global);
  const auto count = [&] {
    int zombies = 0;
    for (Zombie* zombie : level.GetZombieEnumerable()) zombies += zombie != nullptr;
    return zombies;
  };
  EXPECT_EQ(count(), 2);
  Destroy(level.segments[0]->zombies[0]->node());
  // The destroyed node is gone after the next frame, and only then is the entry empty.
  RunFrames(1);
  EXPECT_EQ(level.segments[0]->zombies.size(), 1u) << "the entry stays, empty";
  EXPECT_EQ(count(), 1) << "the walk goes on past it to the global list";
  // Disabling has to step over the same empty entry to reach the zombie in the global list.
  level.DisableAllZombies();
  EXPECT_FALSE(global.node().activeSelf());
}

TEST_F(LevelManagerTest, ASegmentFillsItselfNearestFirstOnceAFrame) {
  // The placeholders are listed out of order on purpose: if the segment took them as they are
  // written, 230 would come first.
  LevelManager& level = SpawnLevel(R"(
      - {OrderedSpawner: {}, position: [230, 0]}
      - {OrderedSpawner: {}, position: [210, 0]}
      - {OrderedSpawner: {}, position: [220, 0]}
      - {OrderedSpawner: {}, position: [240, 0]}
      - {OrderedSpawner: {}, position: [250, 0]})");
  LevelSegment& segment = *level.segments[1];
  // 195 is within the 10 m margin before B's start at 200, so B switches on and fills during the
  // two frames of this call.
  PutBoulderAt(195);
  EXPECT_EQ(SpawnOrder(), (std::vector<float>{210, 220})) << "one a frame, over two frames";

  // Switched off part way, it goes on later where it stopped.
  segment.SetSegmentActive(false);
  // With optimizing off, the level leaves the segment's state alone; the boulder still stands near
  // B, and the level would switch it on again.
  level.SetCanOptimize(false);
  RunFrames(3);
  EXPECT_EQ(SpawnOrder().size(), 2u);
  segment.SetSegmentActive(true);
  // Five frames are more than the three placeholders left need, so one that ran twice would show
  // in the list.
  RunFrames(5);
  EXPECT_EQ(SpawnOrder(), (std::vector<float>{210, 220, 230, 240, 250}));
}

TEST_F(LevelManagerTest, ACheckpointCompletesOnceTheBoulderIsPast) {
  LevelManager& level = SpawnLevel();
  LevelCheckpoint& checkpoint = *level.checkpoints[1];
  int completions = 0;
  checkpoint.EventCheckpointComplete.Subscribe(&checkpoint, [&](LevelCheckpoint&) { ++completions; });
  PutBoulderAt(210);
  EXPECT_FALSE(checkpoint.isCompleted()) << "level with it is not past it";
  // One centimetre past the mark is enough. The boulder then goes back to 100 and passes again,
  // and the count must stay at 1.
  PutBoulderAt(210.01f);
  PutBoulderAt(100);
  PutBoulderAt(230);
  EXPECT_TRUE(checkpoint.isCompleted());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(checkpoint.index(), 1);
}

TEST_F(LevelManagerTest, ARaceShowsWhoLeads) {
  // A race needs neither checkpoints nor segments here; the tag follows from the boulder's x and
  // the rival's alone.
  Node& root = Spawn(R"(
LevelManager: {goal: Race, spawnPoints: [^Start], finishLine: ^Finish, eBoulder: ^Rival, polePositionDisplay: ^Tag}
children:
  Start: {SpawnPoint: {}, position: [10, 2]}
  Rival: {position: [10, 2]}
  Tag: {WorldLabel: {}}
  Finish: {position: [310, 0]})");
  const WorldLabel& tag = *root.Find("Tag")->GetComponent<WorldLabel>();
  RunFrames(2);
  EXPECT_EQ(tag.text(), "1ST") << "level with the rival";
  // The rival moves to x 40, 30 m ahead of the start where the spawn point has put the boulder.
  root.Find("Rival")->transform().SetPosition(Vec2(40, 2));
  RunFrames(1);
  EXPECT_EQ(tag.text(), "2ND");
}

/// Each level of the campaign, as its plan and its template say. A streamed level's checkpoints stand at its
/// segments' ends; a shuffled one's, whatever the order, at whole multiples of its one segment length.
TEST_F(LevelManagerTest, EveryLevelStandsWhereItsRewardsAre) {
  const SimpleLevelSet& set = Content::Get<SimpleLevelSet>("LevelSets/MainLevelSet");
  for (int number = 1; number <= set.GetLevelCount(); ++number) {
    SCOPED_TRACE(testing::Message() << "level " << number);
    const GameLevel& game = set.GetLevel(number);
    const LevelSpawn& row = game.firstSpawn();
    // The survey is taken from the template, so no level has to be spawned or played through.
    const Node* course = Content::FindTemplate(row.levelPath);
    ASSERT_TRUE(course) << "no template at " << row.levelPath;
    const LevelManager& level = course->RequireComponent<LevelManager>();
    const CourseSurvey survey = level.Survey();

    // The distances at which checkpoints stand, measured from the start and with the finish as the
    // last. Each of the three kinds of level fills the list in its own way, and the comparison
    // after them is the same for all.
    std::vector<float> distances;
    if (!survey.streamedSegmentLengths.empty()) {
      ASSERT_EQ(survey.streamedSegmentLengths.size(), game.spawns.size()) << "a row for each segment";
      float sum = 0;
      // The running sum is stored at each step: lengths of 80, 100 and 90 give 80, 180 and 270.
      for (const float length : survey.streamedSegmentLengths) distances.push_back(sum += length);
      EXPECT_NEAR(survey.finishX, sum, 0.5) << "the finish ends the last segment";
    } else if (!survey.shuffledSegmentLengths.empty()) {
      for (const float length : survey.shuffledSegmentLengths) {
        // Equal lengths are what makes the order unimportant: if one segment were longer, a
        // checkpoint's place would change with every shuffle.
        EXPECT_NEAR(length, survey.shuffledSegmentLengths.front(), 0.01) << "shuffled segments of unequal length";
      }
      for (size_t i = 0; i < game.spawns.size(); ++i) {
        distances.push_back(static_cast<float>(i + 1) * survey.shuffledSegmentLengths.front());
      }
    } else {
      EXPECT_LE(level.segments.size(), game.spawns.size()) << "a segment without a row";
      // The finish counts as a checkpoint without being one of the survey's, hence the one added:
      // two checkpoints and a finish need three rows.
      ASSERT_EQ(survey.checkpointXs.size() + 1, game.spawns.size());
      // The survey gives world positions, so the start is taken off. A checkpoint at 110 in a
      // level that starts at 10 lies at distance 100.
      for (const float x : survey.checkpointXs) distances.push_back(x - survey.startX);
      distances.push_back(survey.finishX - survey.startX);
    }
    // This must be fatal, since the loop uses one index for both lists.
    ASSERT_EQ(distances.size(), game.mainRewards.size());
    for (size_t i = 0; i < distances.size(); ++i) {
      EXPECT_NEAR(distances[i], game.mainRewards[i].distance, 0.5) << "checkpoint " << i + 1;
    }
    EXPECT_EQ(survey.levelChestKey, row.levelChestKey);
    EXPECT_EQ(static_cast<int>(level.theme), row.themeNumber);
    EXPECT_TRUE(Content::FindTemplate("FX/" + row.particleFXName));
  }
}

/// What a segment holds shows up and goes out of sight: 45 m or more ahead, beyond the 35 m that the view reaches at
/// full speed, and 25 m or more behind, where it shows less than 20.
TEST_F(LevelManagerTest, SegmentsReachBeyondTheView) {
  std::vector<std::string> paths;
  // Every template below `Levels` is taken, whether or not the campaign has a row for it.
  for (const std::string& level : Content::List("Levels")) paths.push_back(level);
  for (const std::string& path : paths) {
    const Node* course = Content::FindTemplate(path);
    ASSERT_TRUE(course) << path;
    for (const LevelSegment* segment : course->GetComponentsInChildren<LevelSegment>(Include::Inactive)) {
      const Vec2 bounds = segment->xBounds();
      // A segment of its own holds its content under `entities`, beside its ground and connections.
      const auto* own = dynamic_cast<const ProceduralLevelSegment*>(segment);
      const Node& holder = own && own->entities ? *own->entities : segment->node();
      for (const Node* held : holder.children()) {
        const float x = held->transform().position().x;
        EXPECT_GE(x - bounds.x, 45 - LevelManager::LEVEL_BOUNDS_CHECK_EXTENSION) << held->path() << " in " << path;
        EXPECT_GE(bounds.y - x, 25 - LevelManager::LEVEL_BOUNDS_CHECK_EXTENSION) << held->path() << " in " << path;
      }
    }
  }
}

}  // namespace
}  // namespace sv
