#include <algorithm>
#include <set>

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "garage/model/inventory_test.h"
#include "weapons/model/weapon_tier_info.h"

namespace sv {
namespace {

using WeaponTest = InventoryTest;

TEST_F(WeaponTest, ATierIsCappedOneBelowItsLastRow) {
  Content::Define("Test/Short", R"(
    asset: WeaponVariable
    upgrades: [{tierNumber: 1}, {tierNumber: 1}, {tierNumber: 1}, {tierNumber: 2}, {tierNumber: 2}])");
  const auto& weapon = Content::Get<WeaponVariable>("Test/Short");
  for (const auto [tier, min, max] : {std::array{1, 1, 2}, {2, 4, 4}, {3, -1, -1}}) {
    EXPECT_EQ(weapon.GetMinLevelOfTier(tier), min) << tier;
    EXPECT_EQ(weapon.GetMaxLevelOfTier(tier), max) << tier;
  }
  for (const auto [level, tier] : {std::array{0, 1}, {3, 1}, {5, 2}, {6, 1}}) {
    EXPECT_EQ(weapon.GetTierFromLevel(level), tier) << level;
  }
  for (const auto [level, given] : {std::array{15, 15}, {30, 29}, {1, 1}, {0, 1}}) {
    EXPECT_EQ(WeaponVariable::GetValidWeaponRewardLevel(level), given);
  }
}

TEST_F(WeaponTest, OnlyAWeaponWithoutATierIsBroughtWithinOne) {
  struct Case {
    int level, tier;
    std::array<int, 3> levelTierCap;
    int row;
  };
  for (const Case& each : {Case{10, -1, {9, 1, 9}, 9},
                           {12, -1, {12, 2, 19}, 12},
                           {-4, -1, {1, 1, 9}, 1},
                           {500, -1, {109, 11, 109}, 109},
                           {3, 2, {3, 2, 19}, 3},
                           {0, 2, {0, 2, 19}, 1},
                           {500, 1000, {500, 1000, 110}, 110}}) {
    const auto weapon = Make(Rocket, each.level, each.tier);
    const auto& rows = weapon->weaponVariable()->upgrades;
    EXPECT_EQ((std::array{weapon->level(), weapon->tierNumber(), weapon->maxLevel}), each.levelTierCap);
    EXPECT_EQ(&weapon->currentUpgradeLevel(), &rows[each.row - 1]);
    EXPECT_EQ(weapon->nextUpgradeCost(), weapon->isMaxLevel() ? 0 : rows[std::max(weapon->level(), 0)].price);
  }
}

TEST_F(WeaponTest, AMergeKeepsTheBetterOfEachAndRefusesAnotherKind) {
  const auto weapon = Make(Laser, 8);
  weapon->ReplaceWeaponWithUpgrade(Make(Laser, 12).get());
  weapon->ReplaceWeaponWithUpgrade(Make(Laser, 7).get());
  EXPECT_EQ(weapon->ReplaceWeaponWithUpgrade(Make(Mortar, 40).get()), nullptr);
  EXPECT_EQ(Dump(weapon->ToJSON()), R"({"i":1,"l":12,"s":-1,"t":2})");
  EXPECT_EQ(weapon->maxLevel, 19);
}

TEST_F(WeaponTest, AnUnknownKindKeepsItsNumberAndActsAsSpikes) {
  const auto weapon = Weapon::FromJSON(*ParseJson(R"({"index":77,"starRating":4,"equipSlot":-1})"));
  EXPECT_EQ(weapon->type(), Spikes);
  EXPECT_EQ(Dump(weapon->ToJSON()), R"({"i":77,"l":4,"s":-1,"t":1})");
  EXPECT_TRUE(Logged("index 77. Setting weapon as Spikes."));
}

TEST_F(WeaponTest, ACheckpointOfferCostsMoreTheFurtherAheadItIs) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}, {"LEVEL_PROGRESS", "[9,5,2.6]"}});
  const int base = WeaponController::instance()->unlockNextTierGemCost->Value();
  const auto gems = [](int level, int checkpoint) {
    return WeaponTierInfo(WeaponController::GetWeapon(Slam), level, 0, 7, checkpoint).gemUnlockCost;
  };
  EXPECT_EQ(gems(21, 4), base + 4 - 2);
  EXPECT_EQ(gems(41, 4), base * 3 + 4);
  EXPECT_EQ(gems(41, WeaponTierInfo::NO_CHECKPOINT), 7);
}

TEST_F(WeaponTest, ACoinOfferIsPaidInTheCoinsOfTheMode) {
  LaunchGame({{"PLAYER_COINS", 499}});
  const WeaponTierInfo offer(WeaponController::GetWeapon(Slam), 11, 500, 0, WeaponTierInfo::NO_CHECKPOINT);
  EXPECT_FALSE(offer.CanAfford());
  CoinsController::instance()->coins().Add(1);
  EXPECT_TRUE(offer.CanAfford());
  StateController::SetEventMode(true);
  EXPECT_EQ(offer.GetCurrencyCost(), (WeaponTierInfo::Cost{CurrencyType::EventCoins, 500}));
  EXPECT_FALSE(offer.CanAfford());
}

TEST_F(WeaponTest, EveryKindHasAPlayableTableAndEveryUpgradeMovesABar) {
  LaunchGame();
  ASSERT_EQ(WeaponController::weapons().size(), Enumerators<WeaponType>().size());
  for (const auto& kind : WeaponController::weapons()) {
    SCOPED_TRACE(kind->assetName());
    EXPECT_EQ(kind->assetName(), "Weapon" + WeaponTypeName(kind->weaponType));
    EXPECT_EQ(kind->GetMaxLevelOfTier(11), 109);
    const bool isObtainable = kind->weaponType != Cargo && kind->weaponType != CarpetBomb;
    EXPECT_EQ(!kind->GetPurchasableUpgradeIndexes().empty(), isObtainable);
    for (int level = 1; isObtainable && level < kind->maxLevel(); ++level) {
      const Weapon weapon(*kind, level, Weapon::GALAXY_WEAPON_TIER_NUMBER, false);
      const std::vector<UpgradeStat> bars = weapon.GetStats();
      EXPECT_TRUE(weapon.currentUpgradeLevel().cooldown > 0 && weapon.currentUpgradeLevel().count >= 1) << level;
      EXPECT_TRUE(std::ranges::any_of(bars, [](const auto& bar) { return bar.upgradeValue.has_value(); })) << level;
      EXPECT_TRUE(std::ranges::all_of(bars, [](const auto& bar) { return bar.upgradeFill <= 1; })) << level;
    }
  }
}

// The numbers that each kind's own rules need, on every row: a shot that refuses during its countdown has one
// charge, or its button would offer a shot that does nothing; the button-only kinds gain charges as they grow.
TEST_F(WeaponTest, EveryRowHoldsTheNumbersItsKindNeeds) {
  LaunchGame();
  const std::set<WeaponType> oneCharge{Rocket,      FlameThrower, PlasmaGun, DiscBlades,     StunGun, PortableBlackHole,
                                       RollerMines, Shotgun,      Mortar,    StaticDischarge};
  const std::set<WeaponType> severalCharges{Dash, Overdrive, Shockwave};
  const std::set<WeaponType> readsRange{Laser, MachineGun, Mortar, PortableBlackHole, Slam, Spikes, StunGun};
  for (const auto& kind : WeaponController::weapons()) {
    if (kind->weaponType == Cargo || kind->weaponType == CarpetBomb) continue;
    SCOPED_TRACE(kind->assetName());
    int mostCharges = 0;
    for (size_t level = 0; level < kind->upgrades.size(); ++level) {
      const WeaponUpgradeLevel& row = kind->upgrades[level];
      mostCharges = std::max(mostCharges, row.maxCharges);
      EXPECT_GT(row.cooldown, 0) << level;
      EXPECT_GE(row.count, kind->weaponType == StunGun ? 2 : 1) << level;
      EXPECT_GE(row.maxCharges, 1) << level;
      if (oneCharge.contains(kind->weaponType)) EXPECT_EQ(row.maxCharges, 1) << level;
      if (readsRange.contains(kind->weaponType)) EXPECT_GT(row.range, 0) << level;
      if (kind->weaponType == PhaseBall) EXPECT_GT(row.duration, 0.5f) << level;
      if (kind->weaponType == Overdrive) EXPECT_GT(row.speed, 1) << level;
      if (kind->weaponType == PortableBlackHole) EXPECT_TRUE(row.speed > 0 && row.speed <= 1.5f) << level;
    }
    if (severalCharges.contains(kind->weaponType)) EXPECT_GT(mostCharges, 1);
  }
}

}  // namespace
}  // namespace sv
