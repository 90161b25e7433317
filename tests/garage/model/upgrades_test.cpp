/*
 * Checks how stats count levels and costs, when an upgrade is affordable, and which weapons a free
 * upgrade may pick. The stat tests replace the Fuel table with a small one whose rows and prices
 * are known, and do so before any launch, so that the inventory loads against it.
 */
#include "economy/coins_controller.h"
#include "garage/model/inventory_test.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"

namespace sv {
namespace {

class UpgradesTest : public InventoryTest {
 protected:
  // Rows 0 to 2 form one run and rows 3 and 4, marked level 2, another. Levels restart at 1 in
  // each run.
  static MachineStatVariable& DefineFuelWithTwoRuns() {
    Content::Define("BoulderStats/Fuel", R"(
      asset: MachineStatVariable
      statType: Fuel
      upgrades: [{price: 0}, {price: 1}, {price: 2}, {level: 2, price: 3}, {level: 2, price: 4}])");
    return Content::Get<MachineStatVariable>("BoulderStats/Fuel");
  }
};

TEST_F(UpgradesTest, AStatCountsItsLevelWithinTheRunOfItsRow) {
  MachineStatVariable& fuel = DefineFuelWithTwoRuns();
  LaunchGame();
  // Row 1 is level 2 of 3, and the next row costs 2. Row 2 ends its run, so its cost is 0 despite
  // the price on row 3. Rows -5 and 9 are clamped to 0 and 4.
  for (const auto [row, level, maxLevel, cost] :
       {std::array{1, 2, 3, 2}, {2, 3, 3, 0}, {3, 1, 2, 4}, {-5, 1, 3, 1}, {9, 2, 2, 0}}) {
    fuel.SetCurrentIndex(row);
    EXPECT_EQ((std::array{fuel.currentLevel(), fuel.maxLevel(), fuel.nextUpgradeCost()}),
              (std::array{level, maxLevel, cost}))
        << row;
  }
  fuel.ResetAndUpgrade(3);
  fuel.ResetAndUpgrade(0);
  // The run at row 3 has only two levels, so level 3 changes nothing; level 2 is row 4 and marks
  // the boulder as changed.
  fuel.SetCurrentLevel(3);
  EXPECT_EQ(fuel.currentIndex(), 3);
  EXPECT_FALSE(inventory().didChangeBoulder);
  fuel.SetCurrentLevel(2);
  EXPECT_TRUE(inventory().didChangeBoulder);
  EXPECT_TRUE(Saved("stats").ends_with(R"({"t":10,"i":4,"m":5}])"));
}

// Row 8 of a table of 10 becomes the last row, 4, and the stored size becomes 5.
TEST_F(UpgradesTest, AStatIsBroughtWithinATableThatHasShrunk) {
  DefineFuelWithTwoRuns();
  EXPECT_EQ(Dump(MachineStat::FromJSON(*ParseJson(R"({"t":10,"i":8,"m":10})"))->ToJSON()), R"({"t":10,"i":4,"m":5})");
}

TEST_F(UpgradesTest, OnlyAStatIsAffordableAtItsExactCost) {
  DefineFuelWithTwoRuns();
  LaunchGame();
  // Tries one coin below the given amount, then exactly that amount. Weapons and machines are
  // passed their price plus 1, so holding the bare price must not be enough for them.
  const auto check = [](int cost, bool (Inventory::*canAfford)() const) {
    CoinsController::instance()->coins().Set(cost - 1);
    EXPECT_FALSE((inventory().*canAfford)()) << cost;
    CoinsController::instance()->coins().Set(cost);
    EXPECT_TRUE((inventory().*canAfford)()) << cost;
  };
  check(1, &Inventory::CanAffordStatUpgrade);
  check(Give(Laser)->nextUpgradeCost() + 1, &Inventory::CanAffordWeaponUpgrade);
  check(inventory().equippedMachine()->nextUpgradeCost() + 1, &Inventory::CanAffordMachineUpgrade);
}

// The galaxy Mortar is ignored despite its level of 50. Once the Rocket reaches 19 the list is
// empty; it does not fall back to the Laser at 3.
TEST_F(UpgradesTest, AFreeUpgradeLooksOnlyAtTheHighestOrdinaryTier) {
  LaunchGame();
  Give(Laser, 3);
  inventory().AddToInventory(Make(Mortar, 50, Weapon::GALAXY_WEAPON_TIER_NUMBER));
  const auto best = Give(Rocket, 18);
  EXPECT_EQ(inventory().GetHighestTierUpgradableWeapons(), Inventory::Weapons{best});
  best->Upgrade();
  EXPECT_TRUE(inventory().GetHighestTierUpgradableWeapons().empty());
}

}  // namespace
}  // namespace sv
