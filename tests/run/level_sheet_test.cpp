/*
 * Feeds edited copies of the generated level sheet to the loader and compares the outcome with the
 * built-in set. Some tests write the sheet into the data folder and launch the game, which covers
 * the choice between sheet, cache and template. Others call LoadDataFromCSV on a copy of the
 * built-in set, which shows how single cells are read. A sheet must be in place before the launch
 * or scene load that is to see it.
 */
#include <fstream>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/storage/data_folder.h"
#include "run/level_controller.h"
#include "run/levels/course_survey.h"
#include "run/levels/level_set_loader.h"
#include "run/levels/simple_level_set.h"
#include "support/game_test.h"

namespace sv {
namespace {

// Stands in for a real course, with fixed positions. Measured from the start at 10, its
// checkpoints lie at 100 and 200 and its finish at 300.
class SurveyedCourse : public Component, public Surveyable {
 public:
  CourseSurvey Survey() const override { return {.startX = 10, .finishX = 310, .checkpointXs = {110, 210}}; }
};
SV_COMPONENT(SurveyedCourse);

struct Edit {
  // Zero-based, counted in cells between commas.
  int column;
  /// From the first row of level 1.
  int row;
  std::string text;
};

class LevelSheetTest : public GameTest {
 protected:
  static constexpr int HEADER_ROWS = 2;

  static const SimpleLevelSet& builtIn() { return Content::Get<SimpleLevelSet>("LevelSets/MainLevelSet"); }
  // The set the controller uses now, which may be the built-in object itself or one read from a
  // sheet.
  static const SimpleLevelSet& inForce() { return LevelController::instance()->mainLevelSet(); }

  static std::string Generated() {
    std::ostringstream text;
    text << std::ifstream(Content::folder() + "/sheets/levels.csv").rdbuf();
    return text.str();
  }

  /// Only for the first levels, whose lines have no quoted commas.
  static std::string Edited(const std::vector<Edit>& edits) {
    std::vector<std::string> lines = Split(Generated(), '\n');
    for (const auto& [column, row, text] : edits) {
      // Splits the line afresh for each edit, so several edits to one row add up. at() throws when
      // an edit points outside the sheet.
      std::vector<std::string> cells = Split(lines.at(HEADER_ROWS + row), ',');
      cells.at(column) = text;
      lines[HEADER_ROWS + row] = Join(cells, ",");
    }
    return Join(lines, "\n");
  }

  static void ExpectBuiltInValues(const SimpleLevelSet& set) {
    // This assertion leaves just the helper, but in time to keep the loop from asking for levels
    // the built-in set lacks.
    ASSERT_EQ(set.GetLevelCount(), builtIn().GetLevelCount());
    for (int number = 1; number <= set.GetLevelCount(); ++number) {
      // Ties the fields by reference and compares them in one go. A field missing from this list
      // can differ without failing the test.
      const auto valuesOf = [](const GameLevel& l) {
        return std::tie(l.levelName, l.spawns, l.runChestStartingLevel, l.isCargoDropoff, l.isSlotUnlock,
                        l.deliveryDuration, l.bigDeliveryBonus, l.smallDeliveryBonus, l.customData, l.mainRewards,
                        l.battlePassRewards);
      };
      EXPECT_TRUE(valuesOf(set.GetLevel(number)) == valuesOf(builtIn().GetLevel(number))) << "level " << number;
    }
  }
};

TEST_F(LevelSheetTest, TheGeneratedSheetLoadsEqualAndANewOneWaitsForTheNextScene) {
  DataFolder::Write("levels.csv", Generated());
  LaunchGame({{"LAST_VERSION_DOWNLOADED", 1}});
  EXPECT_TRUE(Logged("[LevelController] Loading MainLevelSet from CSV."));
  ExpectBuiltInValues(inForce());

  // Column 16 holds the coin reward. The next scene must still use the set parsed at launch, so
  // 777 may not show yet.
  DataFolder::Write("levels.csv", Edited({{16, 0, "777"}}));
  LoadGameplayScene();
  EXPECT_TRUE(Logged("[LevelController] Loading MainLevelSet from cache."));
  // Even a forced reload leaves the set in force alone, so a level under way does not change
  // beneath the player. The scene loaded afterwards picks the new sheet up.
  LevelSetLoader::ForceReloadCSVs();
  ExpectBuiltInValues(inForce());

  LoadGameplayScene();
  EXPECT_EQ(inForce().GetLevel(1).mainRewards[0].coinReward, 777);
  EXPECT_NE(builtIn().GetLevel(1).mainRewards[0].coinReward, 777);
}

TEST_F(LevelSheetTest, AnUnsoundSheetGivesTheBuiltInSetWhole) {
  const std::string sheet = Generated();
  const std::string lastLine = sheet.substr(sheet.rfind('\n') + 1);
  std::vector<Edit> noRewards;
  // A 0 in column 14 marks a row as having no main reward. Doing so for every reward row of level
  // 1 leaves it with none.
  for (int row = 0; row < builtIn().GetLevel(1).GetRewardsLength(); ++row) noRewards.push_back({14, row, "0"});

  // The second sheet has a good edit ahead of the bad number, to show that nothing of a failed
  // sheet is kept. The third is cut off before the last level. A new name in front of the last
  // line starts a further level, while the bare line adds a row to the last one.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "RawData is null"},
      {Edited({{16, 0, "777"}, {5, 10, "steep"}}), "Invalid Float on row 11: steep"},
      {sheet.substr(0, sheet.rfind("\n" + builtIn().levels.back().levelName)), "it has 10 of 11 levels"},
      {sheet + "\nExtra" + lastLine, "more levels"},
      {sheet + "\n" + lastLine, "more rows"},
      {Edited(noRewards), "level 1 has no main rewards"},
      {"a,b\nc,d\ne,f", "Failed to parse Levels csv: "},
  };
  for (const auto& [text, complaint] : cases) {
    // Comes before the file is touched, so that each case starts without the set the previous one
    // loaded.
    Relaunch();
    text ? DataFolder::Write("levels.csv", *text) : DataFolder::Remove("levels.csv");
    LaunchGame({{"LAST_VERSION_DOWNLOADED", 1}});
    EXPECT_TRUE(Logged(complaint)) << complaint;
    EXPECT_TRUE(Logged("from template, due to parse error."));
    // Compares addresses, so a copy or a half-filled set would fail even with equal values.
    EXPECT_EQ(&inForce(), &builtIn());
  }
}

TEST_F(LevelSheetTest, ABadItemOrRuleCostsOnlyItself) {
  SimpleLevelSet set = builtIn();
  // Row 0 collects cells that cannot be read, row 1 loses its reward, and row 2 holds good items
  // of each kind. The load still succeeds, unlike one with a bad number in a required column.
  ASSERT_TRUE(SimpleLevelSet::LoadDataFromCSV(Edited({{21, 0, "WeaponSpoon"},
                                                      {23, 0, "Sled"},
                                                      {25, 0, "Hat"},
                                                      {16, 0, ""},
                                                      {40, 0, "{"},
                                                      {14, 1, ""},
                                                      {21, 2, "WeaponLaser"},
                                                      {22, 2, "20"},
                                                      {23, 2, "Machine-4slot-Event"},
                                                      {25, 2, "2"},
                                                      {26, 2, "fire"}}),
                                              set, false));
  // These messages count the two header lines, so the first row of level 1 is row 2.
  for (const char* line : {"Could not find weapon at row 2: WeaponSpoon", "Could not load machine at row 2: Sled",
                           "Could not parse CosmeticType at row 2: Hat", "Failed to Parse node: (40, 2): {"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
  const auto& rewards = set.GetLevel(1).mainRewards;
  EXPECT_TRUE(rewards[0].weaponRewards.empty());
  EXPECT_EQ(rewards[0].coinReward, 0);
  // The second row has no reward, so the third's moves up but keeps its place on the hill.
  EXPECT_EQ(rewards[1].distance, builtIn().GetLevel(1).mainRewards[2].distance);
  // The sheet's 20 becomes a star rating of 19.
  EXPECT_EQ(rewards[1].weaponRewards.at(0).starRating(), 19);
  EXPECT_EQ(rewards[1].machineRewards.at(0).id, "Machine-4slot-Event");
  EXPECT_EQ(rewards[1].cosmeticRewards.at(0), CosmeticReward(CosmeticType::Particles, "fire"));
}

TEST_F(LevelSheetTest, TheSeasonPassColumnsOverlapTheMainOnesAndReplaceThem) {
  // Turns the battle pass on, without which the last check would see the main reward.
  LaunchGame();
  SimpleLevelSet set = builtIn();
  // The cell in column 27 is read twice: as a main unlock reward, and as the mark that the row has
  // a pass reward, whose coins are in column 29.
  ASSERT_TRUE(SimpleLevelSet::LoadDataFromCSV(Edited({{27, 0, "1"}, {29, 0, "55"}}), set, false));
  EXPECT_EQ(set.GetLevel(1).mainRewards[0].unlockRewards, std::vector<std::string>{"1"});
  EXPECT_EQ(set.GetLevel(1).GetCheckpointReward(0).coinReward, 55);
}

TEST_F(LevelSheetTest, TheAuthoringCheckMeasuresTheTemplates) {
  Content::Define("Levels/Surveyed", "SurveyedCourse: {}");
  SimpleLevelSet set = builtIn();
  // The final true switches on the measuring of the templates, which the other direct loads here
  // leave off.
  ASSERT_TRUE(SimpleLevelSet::LoadDataFromCSV(Edited({{2, 0, "Levels/Surveyed"}, {2, 1, "Levels/Gone"}}), set, true));
  std::vector<float> distances;
  for (int i = 0; i < 4; ++i) distances.push_back(set.GetLevel(1).mainRewards[i].distance);
  // The course offers two checkpoints and a finish, so the fourth reward has no place of its own
  // and shares the finish at 300, with a complaint in the log.
  EXPECT_EQ(distances, (std::vector<float>{100, 200, 300, 300}));
  EXPECT_TRUE(Logged("Could not find prefab on row 2: Levels/Gone"));
  EXPECT_TRUE(Logged("does not have enough checkpoints in the prefab"));
}

}  // namespace
}  // namespace sv
