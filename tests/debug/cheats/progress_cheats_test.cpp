/*
 * Runs the debug cheats that move, complete or unlock levels against saved progress and checks
 * what they leave behind. Each starting state goes in as Prefs values before a LevelProgress is
 * built or the game is launched, since that is when it is read. The move tests hand a small
 * branching level set with known pay straight to the button, while the unlock and complete tests
 * use the launched game's own controller. Results are read back from the progress, the
 * preferences, the inventory and the coins.
 */
#include <numeric>

#include "debug/cheats/complete_level_button.h"
#include "debug/cheats/set_level_button.h"
#include "debug/cheats/unlock_everything_button.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "run/branching_levels.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using Numbers = std::vector<int>;

class ProgressCheatsTest : public GameTest {
 protected:
  static LevelController& controller() { return *LevelController::instance(); }

  /// The branching fixture, where each level pays two checkpoints of 1000 coins and a row bonus of 1, which 2.5
  /// makes 2 (halves go to the even neighbour).
  static std::shared_ptr<SimpleLevelSet> PayingLevels() {
    std::shared_ptr<SimpleLevelSet> levels = BranchingLevels();
    for (GameLevel& level : levels->levels) level.spawns[0].completionBonus = 1;
    return levels;
  }

  // Counts the warnings among the lines logged after `count`, an earlier reading of Log::count().
  // The clamp to the number of recent lines keeps `lines.end() - fresh` inside the deque when more
  // lines were logged than it still holds; lines no longer held are then not counted.
  static int WarningsSince(uint64_t count) {
    const std::deque<LogLine>& lines = Log::recent();
    const auto fresh = static_cast<size_t>(std::min<uint64_t>(Log::count() - count, lines.size()));
    return static_cast<int>(std::count_if(lines.end() - fresh, lines.end(),
                                          [](const LogLine& line) { return line.level == LogLevel::Warning; }));
  }
};

// Two checkpoints of 1000 plus the rounded row bonus make 2002 coins a level, so a move that pays
// seven levels gives 14014.
constexpr int LEVEL_PAY = 2 * 1000 + 2;

// The pay covers the levels newly completed on the way and the target itself, though the target is
// left uncompleted. With 1 to 3 completed and 6 as the target, 4 and 5 are completed and 4, 5 and
// 6 pay, hence three times LEVEL_PAY. Moving back takes the target and the levels after it off the
// completed list.
TEST_F(ProgressCheatsTest, SettingTheLevelCompletesTheWaysToItOnceAndLeavesItUpNext) {
  const char* all = "[1,2,3,4,5,6,7]";
  // Unlocked and completed before; the target; whether it pays; unlocked and completed after; coins.
  const std::tuple<const char*, const char*, int, bool, Numbers, Numbers, int> cases[] = {
      // Forward through the branch and the merge: 6 follows both 4 and 5, and 1 to 3 lie on both ways to 7.
      {"[1]", "[]", 7, true, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}, 7 * LEVEL_PAY},
      {"[1]", "[]", 7, false, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}, 0},
      // Back, with every level before it completed already: it is unlocked all the same, and only it pays.
      {all, all, 3, true, {1, 2, 3}, {1, 2}, LEVEL_PAY},
      {all, all, 1, true, {1}, {}, LEVEL_PAY},
      {"[1]", "[]", 1, false, {1}, {}, 0},
      // Into one branch: the other opens too, but Play goes on with the target.
      {"[1]", "[]", 4, true, {1, 2, 3, 5, 4}, {1, 2, 3}, 4 * LEVEL_PAY},
      {"[1,2,3,4,5]", "[1,2,3]", 6, true, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, 3 * LEVEL_PAY},
      // Already there: it stays up next, and pays again, as it is not completed.
      {"[1,2,4,3]", "[1,2]", 3, true, {1, 2, 3}, {1, 2}, LEVEL_PAY},
  };
  for (const auto& [unlocked, completed, target, withRewards, unlockedAfter, completedAfter, coins] : cases) {
    SCOPED_TRACE(testing::Message() << unlocked << " " << completed << " to " << target);
    Prefs::SetString("UNLOCKED_LEVELS", unlocked);
    Prefs::SetString("COMPLETED_LEVELS", completed);
    LevelProgress progress(PayingLevels());
    SetLevelButton button;
    button.withRewards = withRewards;
    EXPECT_EQ(button.MoveProgressTo(target, *PayingLevels(), progress), coins);
    EXPECT_EQ(progress.unlockedLevels(), unlockedAfter);
    EXPECT_EQ(progress.completedLevels(), completedAfter);
    EXPECT_EQ(progress.lastUnlockedLevelNumber(), target);
    // A second LevelProgress reads the preferences afresh, which shows that the move was saved and
    // not just held in `progress`.
    EXPECT_EQ(LevelProgress(PayingLevels()).unlockedLevels(), unlockedAfter) << "saved";
  }
}

TEST_F(ProgressCheatsTest, ALevelOutsideTheSetIsRefusedWithOneWarning) {
  Prefs::SetString("UNLOCKED_LEVELS", "[1,2,3]");
  Prefs::SetString("COMPLETED_LEVELS", "[1,2]");
  // The set has levels 1 to 7, so 0 and 8 are the nearest numbers outside it; the largest int also
  // catches a range check that adds to the target.
  for (int target : {0, -1, 8, std::numeric_limits<int>::max()}) {
    LevelProgress progress(PayingLevels());
    SetLevelButton button;
    button.withRewards = true;
    const uint64_t before = Log::count();
    EXPECT_EQ(button.MoveProgressTo(target, *PayingLevels(), progress), std::nullopt) << target;
    EXPECT_EQ(WarningsSince(before), 1) << target;
    EXPECT_EQ(Prefs::GetString("UNLOCKED_LEVELS"), "[1,2,3]");
    EXPECT_EQ(Prefs::GetString("COMPLETED_LEVELS"), "[1,2]");
  }
}

TEST_F(ProgressCheatsTest, SettingTheLevelGivesTheItemsOfItsRewardsAndNoMachineTwice) {
  LaunchGame();
  Inventory& inventory = Inventory::activeInventory();
  const std::string owned = inventory.machines().front()->id();
  std::string unowned;
  // Ends with the id of the last template that the inventory does not hold, or stays empty when it
  // holds them all, which the assertion below turns into a failure.
  for (const auto& machine : WeaponController::LoadAllMachineVariableTemplates()) {
    const auto isIt = [&](const auto& held) { return held->id() == machine->id(); };
    if (std::ranges::none_of(inventory.machines(), isIt)) unowned = machine->id();
  }
  ASSERT_FALSE(unowned.empty());
  ASSERT_FALSE(inventory.OwnsWeaponOfType(WeaponType::Mortar, false));
  const size_t machines = inventory.machines().size();

  std::shared_ptr<SimpleLevelSet> levels = PayingLevels();
  levels->levels[1].mainRewards[0].weaponRewards = {WeaponReward(static_cast<int>(WeaponType::Mortar), 7)};
  levels->levels[1].mainRewards[0].machineRewards = {{owned, 1}, {unowned, 1}};
  levels->levels[1].mainRewards[1].cosmeticRewards = {{CosmeticType::Pilot, "ninja"}};
  LevelProgress progress(levels);
  SetLevelButton button;
  button.withRewards = true;
  button.MoveProgressTo(2, *levels, progress);
  // Paid once only, though the second time round it would be completed.
  button.MoveProgressTo(2, *levels, progress);

  const std::shared_ptr<Weapon> mortar = inventory.GetAnyWeaponOfType(WeaponType::Mortar);
  ASSERT_TRUE(mortar);
  EXPECT_EQ(mortar->level(), 1);
  EXPECT_FALSE(mortar->isNew);
  EXPECT_EQ(mortar->equipSlot(), Weapon::NO_SLOT);
  // Two moves with an owned and an unowned machine among the rewards add exactly one: the owned
  // one is not given again, nor the new one the second time.
  EXPECT_EQ(inventory.machines().size(), machines + 1);
  EXPECT_TRUE(CosmeticLoader::instance()->IsOwned(CosmeticType::Pilot, "ninja"));
}

TEST_F(ProgressCheatsTest, UnlockingEverythingTwiceListsEachLevelOnceAndOwnsEachThingOnce) {
  LaunchGame({{"PLAYER_COINS", 10}, {"PLAYER_GEMS", 5}});
  const SimpleLevelSet& levels = controller().mainLevelSet();
  const size_t machines = Inventory::mainInventory().machines().size();
  UnlockEverythingButton::UnlockEverything();
  const Inventory::Weapons once = Inventory::mainInventory().weapons();
  UnlockEverythingButton::UnlockEverything();

  Numbers everyLevel(levels.GetLevelCount());
  std::iota(everyLevel.begin(), everyLevel.end(), 1);
  Numbers unlocked = controller().progress().unlockedLevels();
  // Sorting leaves the order of unlocking out of the check, while a level listed twice would still
  // make the lists unequal.
  std::ranges::sort(unlocked);
  EXPECT_EQ(unlocked, everyLevel);
  Numbers completed = controller().progress().completedLevels();
  std::ranges::sort(completed);
  EXPECT_EQ(completed, everyLevel);
  for (int level : everyLevel)
    EXPECT_EQ(controller().progress().GetProgress(level), levels.GetLevel(level).totalProgress());
  // Coins and gems are added on each call, unlike the levels and items, so two calls pay twice.
  EXPECT_EQ(CoinsController::instance()->coins().Get(), 10 + 2 * UnlockEverythingButton::COINS);
  EXPECT_EQ(CoinsController::instance()->gems().Get(), 5 + 2 * UnlockEverythingButton::GEMS);
  EXPECT_EQ(Prefs::GetInt(WeaponController::UNLOCK_AD_BOULDER_SLOT_KEY), 2);

  // Every checkpoint's weapon, at least at its level; the second time added nothing.
  Inventory& inventory = Inventory::mainInventory();
  for (const GameLevel& level : levels.levels) {
    for (const CheckpointReward& reward : level.GetRewards(false)) {
      if (!reward.hasReward || reward.weaponRewards.empty()) continue;
      const WeaponReward& weapon = reward.weaponRewards.front();
      EXPECT_GE(inventory.GetCurrentWeaponLevel(static_cast<WeaponType>(weapon.weaponIndex)), weapon.starRating());
    }
  }
  EXPECT_EQ(inventory.weapons().size(), once.size());
  EXPECT_EQ(inventory.machines().size(), machines);
  const Ref<CosmeticLoader> cosmetics = CosmeticLoader::instance();
  for (CosmeticList* list : cosmetics->lists()) {
    for (const CosmeticItem* item : list->GetItems())
      EXPECT_TRUE(cosmetics->IsOwned(list->type(), item->id)) << item->id;
  }
}

// With 3 selected, 4 and 5 are locked again and 4 loses its completion, while 3 itself stays
// completed. Level 5 is not completed yet, so selecting it leaves both lists as they were, down to
// the stored order 3, 1, 2, 4.
TEST_F(ProgressCheatsTest, CompletingALevelLocksWhatFollowsACompletedOneOnly) {
  // Selected; unlocked and completed after.
  const std::tuple<int, const char*, const char*> cases[] = {
      {3, "[1,2,3]", "[1,2,3]"},
      {1, "[1]", "[1]"},
      {5, "[1,2,3,4,5]", "[3,1,2,4]"},
  };
  for (const auto& [selected, unlocked, completed] : cases) {
    SCOPED_TRACE(selected);
    // A fresh launch each time: the reload that the tap starts plays the unlock again, and saves it.
    Relaunch();
    LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4,5]"}, {"COMPLETED_LEVELS", "[3,1,2,4]"}});
    controller().SetSelectedLevel(selected);
    Node& node = Spawn("{from: UI/Kit/GreenButton, CompleteLevelButton: {}}");
    node.GetComponent<CompleteLevelButton>()->OnClick();
    // Read straight after the tap with no frame run between, before the reload can save the
    // replayed unlock.
    EXPECT_EQ(Prefs::GetString("UNLOCKED_LEVELS"), unlocked);
    EXPECT_EQ(Prefs::GetString("COMPLETED_LEVELS"), completed);
  }
}

}  // namespace
}  // namespace sv
