/*
 * Checks the garage's display arithmetic and the state its screen keeps between steps. The plain
 * TEST cases call static functions with hand-worked numbers and need no launched game. The fixture
 * cases call LaunchGame first, because the current screen, the fuel stat and the equipped machine
 * are read from the running game. They then change a level, a saved key or a shared slot and read
 * the result back from the same place or from the screen's nodes.
 */
#include <cmath>

#include "core/save/save_controller.h"
#include "garage/model/inventory_test.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/item_slot.h"
#include "garage/screen/item_widgets.h"
#include "garage/screen/machine_stat_list.h"
#include "garage/screen/weapon_slot_ui.h"
#include "ui/transitions/scale_transition.h"

namespace sv {
namespace {

// Adds nothing to InventoryTest; it only gives the tests that need a launched game a suite name of
// their own.
class GarageTest : public InventoryTest {};

// Bars, prices and offers: a maxed item, a zero maximum and values that are not finite.
TEST(GarageBarsTest, BarsFillOnTheirScale) {
  struct Case {
    UpgradeStat bar;
    float currentFill, upgradeFill;
    bool hasUpgrade;
  };
  // Powers of e give the logarithmic row whole logs: ln(e^2) = 2 and ln(e^4) = 4, each raised by
  // the 0.5 offset, make 2.5 / 4.5. Its current and upgraded values are equal, so it carries no
  // upgrade value.
  const float e = std::exp(1.f);
  for (const auto& [bar, currentFill, upgradeFill, hasUpgrade] : {
           // A linear row divides by the maximum: 3/8 = 0.375 and 4/8 = 0.5. In the last two rows
           // ln 1 = 0 would be the divisor and ln 0 is minus infinity; both are expected as a fill
           // of 0, not as NaN or infinity.
           Case{MachineStatVariable::GetStat(3, 4, 8, "ATTRIBUTE_FUEL", NumberFormat::Int, false, 0), 0.375f, 0.5f,
                true},
           Case{MachineStatVariable::GetStat(e * e, e * e, e * e * e * e, "ATTRIBUTE_MASS", NumberFormat::Int, true,
                                             0.5f),
                2.5f / 4.5f, 2.5f / 4.5f, false},
           // A zero maximum fills nothing, on either scale.
           Case{MachineStatVariable::GetStat(5, 6, 0, "ATTRIBUTE_FUEL", NumberFormat::Int, false, 0), 0, 0, true},
           Case{MachineStatVariable::GetStat(5.f, 6.f, 1.f, "ATTRIBUTE_FUEL", NumberFormat::Int, true, 0), 0, 0, true},
           Case{MachineStatVariable::GetStat(0.f, 1.f, 10.f, "ATTRIBUTE_FUEL", NumberFormat::Int, true, 0), 0, 0, true},
       }) {
    EXPECT_FLOAT_EQ(bar.currentFill, currentFill) << bar.currentValue;
    EXPECT_FLOAT_EQ(bar.upgradeFill, upgradeFill) << bar.currentValue;
    EXPECT_EQ(bar.upgradeValue.has_value(), hasUpgrade) << bar.currentValue;
  }
}

TEST(GarageBarsTest, PricesAndOffersFollowTheirRules) {
  // The division rounds up: 4801 at 4800 a gem takes 2. A rate of zero gives a price of 1, and an
  // amount of zero costs nothing.
  EXPECT_EQ(UpgradeMachineStatButton::GemCostOf(4801, 4800), 2);
  EXPECT_EQ(UpgradeMachineStatButton::GemCostOf(4800, 0), 1);
  EXPECT_EQ(UpgradeMachineStatButton::GemCostOf(0, 100), 0);
  // The first offer is due at game 3 and the next ones every 2 games, so 5 and 7 are due and 4 is
  // not.
  for (const auto& [games, due] : {std::pair{2, false}, {3, true}, {4, false}, {5, true}, {7, true}}) {
    EXPECT_EQ(GarageScreen::IsFreeUpgradeDue(games, 3, 2), due) << games;
  }
  // With an interval of 0 the offer comes once, at game 3, and does not repeat.
  EXPECT_TRUE(GarageScreen::IsFreeUpgradeDue(3, 3, 0));
  EXPECT_FALSE(GarageScreen::IsFreeUpgradeDue(5, 3, 0));
  // The first number decides and the second only breaks a tie: 1 is locked whatever follows it, 3
  // is open even with 0. On a tie at 2 the second must be above 1, so exactly 1 stays locked and
  // 1.5 opens.
  EXPECT_TRUE(GarageTab::IsLocked(1, 9, 2, 1));
  EXPECT_TRUE(GarageTab::IsLocked(2, 1, 2, 1));
  EXPECT_FALSE(GarageTab::IsLocked(2, 1.5f, 2, 1));
  EXPECT_FALSE(GarageTab::IsLocked(3, 0, 2, 1));
  EXPECT_EQ(LevelDisplay::ToRoman(1994), "MCMXCIV");
  EXPECT_EQ(LevelDisplay::ToRoman(9), "IX");
  // Numbers outside the range of the numerals give an empty string.
  EXPECT_EQ(LevelDisplay::ToRoman(4000), "");
  EXPECT_EQ(LevelDisplay::ToRoman(-1), "");
}

TEST_F(GarageTest, AStatAtItsMaximumHasNoBarsAndFuelHasTwo) {
  LaunchGame();
  const std::shared_ptr<MachineStatVariable> fuel = WeaponController::GetMachineStat(MachineStatType::Fuel);
  ASSERT_TRUE(fuel);
  fuel->SetCurrentLevel(1);
  const std::vector<UpgradeStat> bars = fuel->GetUpgradeStat();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_LT(bars[0].currentFill, bars[0].upgradeFill);
  EXPECT_TRUE(bars[0].upgradeValue);
  fuel->SetCurrentLevel(fuel->maxLevel());
  EXPECT_TRUE(fuel->GetUpgradeStat().empty());
  // Each base of the machine's bars is at least 1, so a bar has a scale.
  for (const UpgradeStat& bar : inventory().equippedMachine()->GetStats()) {
    EXPECT_TRUE(std::isfinite(bar.currentFill) && bar.currentFill > 0) << bar.name;
  }
}

TEST_F(GarageTest, AnOfferedStatIsDroppedOnceMaxedAndTheWeaponOfferIsReplaced) {
  LaunchGame();
  GarageScreen* garage = GarageScreen::Current();
  ASSERT_TRUE(garage);
  SaveController::SetInt(GarageScreen::FREE_BOULDER_UPGRADE_TYPE_KEY, 1, SaveLocation::LocalOnly);
  SaveController::SetInt(GarageScreen::FREE_WEAPON_UPGRADE_WEAPON_KEY, 3, SaveLocation::LocalOnly);
  garage->SetupFreeAdUpgrades();
  EXPECT_FALSE(SaveController::HasKey(GarageScreen::FREE_BOULDER_UPGRADE_TYPE_KEY));
  // The stored 10 survives a setup while fuel can still be upgraded, and the same call removes it
  // once fuel is at its last level.
  SaveController::SetInt(GarageScreen::FREE_BOULDER_UPGRADE_TYPE_KEY, 10, SaveLocation::LocalOnly);
  garage->SetupFreeAdUpgrades();
  EXPECT_EQ(SaveController::GetInt(GarageScreen::FREE_BOULDER_UPGRADE_TYPE_KEY), 10);
  const auto fuel = WeaponController::GetMachineStat(MachineStatType::Fuel);
  fuel->SetCurrentLevel(fuel->maxLevel());
  garage->SetupFreeAdUpgrades();
  EXPECT_FALSE(SaveController::HasKey(GarageScreen::FREE_BOULDER_UPGRADE_TYPE_KEY));
}

// The normal mode shows the back and go buttons again; asked to, it also puts their transitions at rest, shown.
TEST_F(GarageTest, TheNormalModeCanSettleTheButtonsTransitions) {
  LaunchGame();
  GarageScreen* garage = GarageScreen::Current();
  ASSERT_TRUE(garage);
  Node* back = garage->node().Find("Content/Actions/Back");
  ASSERT_TRUE(back);
  auto& transition = back->AddComponent<ScaleTransition>();
  for (const bool reset : {false, true}) {
    garage->SetTutorialMode(false, false, false, false);
    EXPECT_FALSE(back->activeSelf());
    // Hidden means a scale of 0. No frame runs before the check below, so the scale read there is
    // what SetNormalMode itself left: 0 without the reset, 1 with it.
    transition.SetTransformHidden();
    garage->SetNormalMode(reset);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FLOAT_EQ(back->transform().localScale().x, reset ? 1 : 0) << reset;
  }
}

TEST_F(GarageTest, ADragLeftRunningEndsWithItsLaunch) {
  LaunchGame();
  // The dragged weapon is a static reference shared by the slots, so it would outlive a launch
  // that did not clear it.
  ItemSlot::draggedWeapon() = Give(Lance);
  RelaunchGame();
  EXPECT_EQ(ItemSlot::draggedWeapon(), nullptr) << "a new launch drags nothing";
}

}  // namespace
}  // namespace sv
