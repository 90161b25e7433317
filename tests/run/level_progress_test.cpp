/*
 * Feeds saved text to the game and checks what it reads back: level progress, reward claims,
 * boosters, the selected level and the summary of a snapshot. Tests of LevelProgress alone go
 * through Loaded(), which builds one over the branching levels, while tests of the controller
 * launch the game and load scenes. Prefs is the state they share, so a value has to be written
 * before the object or scene that reads it is made.
 */
#include "core/json.h"
#include "run/branching_levels.h"
#include "run/level_controller.h"
#include "run/progress/weapon_slot_unlocks.h"
#include "support/game_test.h"
#include "ui/localization/localization_variable.h"

namespace sv {
namespace {

using Numbers = std::vector<int>;
using Record = std::map<std::string, std::string>;

class LevelProgressTest : public GameTest {
 protected:
  static LevelController& controller() { return *LevelController::instance(); }

  // Writes just the keys in the record, before constructing the progress that reads them. Keys
  // left out keep what an earlier call in the same test wrote.
  static LevelProgress Loaded(const Record& record) {
    for (const auto& [key, text] : record) Prefs::SetString(key, text);
    return LevelProgress(BranchingLevels());
  }
};

TEST_F(LevelProgressTest, DamageCostsOnlyWhatItTouches) {
  const Record sound = {{"UNLOCKED_LEVELS", "[1,2,3,5,4]"},
                        {"COMPLETED_LEVELS", "[1,3,2]"},
                        {"LEVEL_PROGRESS", "[2,2,2,1.7,-1,-1,-1]"},
                        {"CLAIMED_LEVEL_REWARDS", R"(["1-0"])"}};
  // Claims follow from LEVEL_PROGRESS by whole checkpoints: 2 gives level 1 the claims 1-0 and
  // 1-1, 1.7 gives level 4 just 4-0, and -1 gives none.
  const char* rebuiltClaims = R"(["1-0","1-1","2-0","2-1","3-0","3-1","4-0"])";
  // Each row holds a key, its damaged text and the text expected after saving. A list of unlocked
  // levels with nothing usable is rebuilt from the completed ones: 1, 2 and 3 are done, so 4 and 5
  // open as well. A list with some good entries keeps those, so 1 and 3 survive. Progress goes by
  // position, so a bad entry becomes -1 in its place and a short list is filled up to seven.
  const std::array<const char*, 3> cases[] = {
      {"UNLOCKED_LEVELS", "[1,2,", "[1,2,3,4,5]"},
      {"UNLOCKED_LEVELS", R"({"1":2})", "[1,2,3,4,5]"},
      {"UNLOCKED_LEVELS", "[]", "[1,2,3,4,5]"},
      {"UNLOCKED_LEVELS", "[99]", "[1,2,3,4,5]"},
      {"UNLOCKED_LEVELS", R"([1,0,"two",3,8])", "[1,3]"},
      {"COMPLETED_LEVELS", "[1,3", "[]"},
      {"COMPLETED_LEVELS", "[1,null,2]", "[1,2]"},
      {"LEVEL_PROGRESS", "7", "[-1,-1,-1,-1,-1,-1,-1]"},
      {"LEVEL_PROGRESS", "[2,{},1e30,0.5]", "[2,-1,-1,0.5,-1,-1,-1]"},
      {"CLAIMED_LEVEL_REWARDS", R"(["1-0","1)", rebuiltClaims},
      {"CLAIMED_LEVEL_REWARDS", R"(["1-0","2",4,"x-1","9-0","1--1","3-1"])", R"(["1-0","3-1"])"},
  };
  for (const auto& [key, damaged, repaired] : cases) {
    SCOPED_TRACE(damaged);
    Record record = sound;
    record[key] = damaged;
    // The count has to rise during the load, so a repair that leaves no line in the log fails.
    const uint64_t linesBefore = Log::count();
    const LevelProgress progress = Loaded(record);
    EXPECT_GT(Log::count(), linesBefore);

    progress.Save();
    record[key] = repaired;
    // Compares the whole record, not just the damaged key, so the three sound values must come
    // through load and save unchanged, order included.
    for (const auto& [name, text] : record) EXPECT_EQ(Prefs::GetString(name), text);
  }
}

TEST_F(LevelProgressTest, ClaimsAreRebuiltOnlyWithoutARecord) {
  const LevelProgress rebuilt = Loaded({{"LEVEL_PROGRESS", "[2.5,1,-1]"}});
  EXPECT_EQ(rebuilt.claimedLevelRewards(), (std::vector<LevelCheckpointId>{{1, 0}, {1, 1}, {2, 0}}));
  EXPECT_EQ(rebuilt.CountCompletedSegments(), 3);

  // The first load's LEVEL_PROGRESS is still in Prefs here, yet 1-0 is not claimed: an empty list
  // is a record in its own right and starts no rebuild.
  LevelProgress progress = Loaded({{"CLAIMED_LEVEL_REWARDS", "[]"}});
  EXPECT_FALSE(progress.IsRewardClaimed(1, 0));
  progress.unclaimedLevelRewards = {{3, 0}};
  progress.SetUnclaimedRewardsClaimed();
  // The repeated call must not enter 3-0 a second time.
  progress.SetUnclaimedRewardsClaimed();
  EXPECT_EQ(Prefs::GetString("CLAIMED_LEVEL_REWARDS"), R"(["3-0"])");
}

TEST_F(LevelProgressTest, TheSavedListsReadWithoutALevelSet) {
  struct Case {
    Record record;
    Numbers unlocked;
    std::vector<float> progress;
  };
  // With no level set to check against, the unlocked levels fall back to level 1 when missing or
  // empty, "x" is skipped and the order is kept. The progress list is not filled up with -1.
  const Case cases[] = {
      {{}, {1}, {}},
      {{{"UNLOCKED_LEVELS", "[]"}, {"LEVEL_PROGRESS", ""}}, {1}, {}},
      {{{"UNLOCKED_LEVELS", "[3,1,\"x\",2]"}, {"LEVEL_PROGRESS", "[2.5,-1]"}}, {3, 1, 2}, {2.5f, -1}},
  };
  for (const Case& c : cases) {
    // The rows share Prefs and name just the keys they set, so without this a row would read its
    // predecessor's values.
    for (const char* key : {"UNLOCKED_LEVELS", "LEVEL_PROGRESS"}) Prefs::DeleteKey(key);
    for (const auto& [key, text] : c.record) Prefs::SetString(key, text);
    EXPECT_EQ(LevelController::GetSavedUnlockedLevels(), c.unlocked);
    EXPECT_EQ(LevelController::GetSavedLevelProgress(), c.progress);
  }
}

TEST_F(LevelProgressTest, TheFrontierFollowsBranchesAndMerges) {
  // Level 3 forks to 4 and 5, so completing 1 to 3 leaves both on the frontier. A level unlocked
  // twice is listed once. The completed last level, 7, counts only when terminals are asked for.
  // The level asked about may itself be locked: from 6, with 1 and 2 unlocked and 1 completed, the
  // answer is 2.
  const std::tuple<const char*, const char*, int, bool, Numbers> cases[] = {
      {"[1,2,3,4,5]", "[1,2,3]", 1, false, {5, 4}},
      {"[1,2,3,4,5,6,6]", "[1,2,3,4,5]", 3, false, {6}},
      {"[1,2,3,4,6,7]", "[1,2,3,4,6,7]", 1, false, {}},
      {"[1,2,3,4,6,7]", "[1,2,3,4,6,7]", 1, true, {7}},
      {"[1,2]", "[1]", 6, false, {2}},
      {"[7]", "[]", 3, false, {1}},
  };
  for (const auto& [unlocked, completed, level, withTerminals, frontier] : cases) {
    const LevelProgress progress = Loaded({{"UNLOCKED_LEVELS", unlocked}, {"COMPLETED_LEVELS", completed}});
    EXPECT_EQ(progress.GetEndBranchesOfLevel(level, withTerminals), frontier) << unlocked;
  }
}

TEST_F(LevelProgressTest, LevelsCanBeReplayedLockedAndForgotten) {
  LevelProgress progress =
      Loaded({{"UNLOCKED_LEVELS", "[1,2,3,4,5,6]"}, {"COMPLETED_LEVELS", "[1,2,3,5]"}, {"LEVEL_PROGRESS", "[2,2,2]"}});
  // Completing a level again moves it to the end, so the list runs in order of latest completion.
  progress.SetLevelCompleted(2);
  EXPECT_EQ(progress.completedLevels(), (Numbers{1, 3, 5, 2}));

  // Takes 4, 5 and 6 off the unlocked list and 5 off the completed one, while 3 itself stays.
  progress.SetNextLevelsLocked(3);
  EXPECT_EQ(Prefs::GetString("UNLOCKED_LEVELS"), "[1,2,3]");
  EXPECT_EQ(Prefs::GetString("COMPLETED_LEVELS"), "[1,3,2]");

  // The argument names the levels to keep. Level 1 keeps its progress of 2, and the others go back
  // to locked and -1.
  progress.RemoveUncompletedLevels(std::array{1});
  EXPECT_EQ(Prefs::GetString("UNLOCKED_LEVELS"), "[1]");
  EXPECT_EQ(Prefs::GetString("LEVEL_PROGRESS"), "[2,-1,-1,-1,-1,-1,-1]");

  // The event level, played outside an event as the endgame's, is not the campaign's to record.
  progress.SetProgress(LevelController::EVENT_LEVEL_NUMBER, 3);
  EXPECT_EQ(Prefs::GetString("LEVEL_PROGRESS"), "[2,-1,-1,-1,-1,-1,-1]");
}

TEST_F(LevelProgressTest, TheHandOverChoosesTheLevelOnce) {
  const std::string eventLevel = Content::Get<SimpleLevelSet>("LevelSets/EventLevelSet").GetLevel(1).levelName;
  // Without a usable request the scene opens level 3 of the unlocked 1 to 3, at spawn 0. A request
  // with a bad number or an unknown name is dropped whole, so its spawn of 1 is not applied to
  // level 3. The event level is asked for by name and has the number 0.
  const std::tuple<Prefs::Values, int, int> cases[] = {
      {{}, 3, 0},
      {{{"SELECTED_LEVEL_NUMBER", 2}, {"SELECTED_LEVEL_SPAWN", 1}}, 2, 1},
      {{{"SELECTED_LEVEL_NUMBER", 0}, {"SELECTED_LEVEL_SPAWN", 1}}, 3, 0},
      {{{"SELECTED_LEVE_NAME", eventLevel}}, 0, 0},
      {{{"SELECTED_LEVE_NAME", "Nowhere"}, {"SELECTED_LEVEL_SPAWN", 1}}, 3, 0},
  };
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}});
  for (const auto& [keys, number, spawn] : cases) {
    for (const auto& [key, value] : keys) Prefs::Set(key, value);
    LoadGameplayScene();
    EXPECT_EQ(controller().selectedLevelNumber, number);
    EXPECT_EQ(controller().selectedLevelSpawn, spawn);
    EXPECT_EQ(controller().selectedGameLevel->levelName,
              number == 0 ? eventLevel : controller().mainLevelSet().GetLevel(number).levelName);
    // The request must be used up by the load, or the next scene would repeat it.
    for (const auto& [key, value] : keys) EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
}

TEST_F(LevelProgressTest, UnlockingMovesTheSelectionButNotThisScenesLevel) {
  LaunchGame({{"LEVEL_ATTEMPTS", 4}});
  int announcements = 0;
  controller().levelUnlockedEvent.Subscribe(&controller(), [&] { ++announcements; });
  controller().progress().SetLevelCompleted(1);
  controller().UnlockNextLevel();

  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(controller().selectedLevelNumber, 2);
  // Compares addresses: the scene goes on with the level object it started with, although the
  // selected number is already 2.
  EXPECT_EQ(controller().selectedGameLevel, &controller().mainLevelSet().GetLevel(1));
  // The default of -1 tells a counter reset to 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt("LEVEL_ATTEMPTS", -1), 0);
  const std::vector statuses = {LevelStatus::Completed, LevelStatus::Unlocked, LevelStatus::Locked};
  EXPECT_TRUE(std::equal(statuses.begin(), statuses.end(), controller().levelStatuses.begin()));

  controller().SetSelectedLevel(1);
  EXPECT_EQ(controller().selectedLevelNumber, 1);
  // A selection made by hand does not outlast the launch, which goes back to level 2.
  RelaunchGame();
  EXPECT_EQ(controller().selectedLevelNumber, 2);
}

// Replaying an earlier level moves the most recent completion back, not the player on: outside a level the scales
// are those of the level after as many levels as are completed.
TEST_F(LevelProgressTest, OutsideALevelTheScalesAreThoseOfTheNextLevelToComplete) {
  // Five completed levels lead to row 6, although 2 was the latest completion. With eleven
  // completed the result stays at 11, the last row.
  const std::pair<const char*, int> cases[] = {
      {"[]", 1}, {"[1,3,4,5,2]", 6}, {"[1,2,3,4,5,6,7,8,9,10,11]", 11}, {"[1,2,3,4,5,6,7,8,9,11,10]", 11}};
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4,5,6,7,8,9,10,11]"}});
  for (const auto& [completed, next] : cases) {
    SCOPED_TRACE(completed);
    Prefs::SetString("COMPLETED_LEVELS", completed);
    LoadGameplayScene();
    const LevelSpawn& row = controller().mainLevelSet().GetLevel(next).firstSpawn();
    EXPECT_FLOAT_EQ(controller().GetCurrentLevelDifficulty(), row.difficultyRating);
    EXPECT_FLOAT_EQ(controller().CalculateCoinRewardScaleAtTransform(controller().transform()), row.coinMultiplier);
  }
}

TEST_F(LevelProgressTest, BoostersKeepTheirGoodCounts) {
  // FreeContinue has no usable number and counts as 0, which is why taking one fails, while
  // CoinDoubler keeps its 2 and drops to 1.
  LaunchGame({{"BOOSTERS", R"({"FreeContinue":[],"CoinDoubler":2})"}});
  controller().boosters().AddBooster(BoosterType::DamageDoubler);
  EXPECT_TRUE(controller().boosters().TakeBooster(BoosterType::CoinDoubler));
  EXPECT_FALSE(controller().boosters().TakeBooster(BoosterType::FreeContinue));
  EXPECT_EQ(Prefs::GetString("BOOSTERS"), R"({"DamageDoubler":1,"FreeContinue":0,"CoinDoubler":1})");
}

TEST_F(LevelProgressTest, SlotsAreEarnedAtTheirCheckpointsOrAnyLaterLevel) {
  // Level 1 earns its slot at progress 8 and not at 7.9, but being on level 2 is enough even with
  // progress -1.
  const std::tuple<int, float, int> cases[] = {{1, 7.9f, 0}, {1, 8, 1}, {2, -1, 1}, {3, 7, 2}, {5, 8, 2}, {6, 0, 3}};
  for (const auto& [level, progress, slots] : cases) EXPECT_EQ(WeaponSlotUnlocks::CountEarned(level, progress), slots);
}

TEST_F(LevelProgressTest, ASnapshotIsSummedUpByItsHighestLevel) {
  // The highest level counts, not the last listed: 5 comes third, and its fifth progress entry,
  // 4.2, is shown as 4. Level 2 has no entry in the second row, so its checkpoint is 0. An
  // unreadable list gives level 1 at checkpoint 0, whatever the progress says.
  const std::array<const char*, 3> cases[] = {
      {R"({"UNLOCKED_LEVELS":{"value":"[1,2,5,3]"},"LEVEL_PROGRESS":{"value":"[9,9,9,9,4.2]"}})", "5", "4"},
      {R"({"UNLOCKED_LEVELS":{"value":"[1,2]"},"LEVEL_PROGRESS":{"value":"[9]"}})", "2", "0"},
      {R"({"UNLOCKED_LEVELS":{"value":"[1,"},"LEVEL_PROGRESS":{"value":"[9]"}})", "1", "0"},
      {"{}", "1", "0"},
  };
  for (const auto& [snapshot, expectedLevel, expectedCheckpoint] : cases) {
    LocalizationVariable level, checkpoint;
    LevelRecord::UpdateLevelSaveSummaryVariables(*ParseJson(snapshot), level, checkpoint);
    EXPECT_EQ(level.value(), expectedLevel);
    EXPECT_EQ(checkpoint.value(), expectedCheckpoint);
  }
}

}  // namespace
}  // namespace sv
