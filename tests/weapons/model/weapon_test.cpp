/*
 * Checks the rules of the weapon model and the content it runs on. The first tests build single
 * weapons or offers and compare level, tier, merging, saved form and price with worked numbers.
 * The later ones launch the game and walk through every kind's table and every template listed
 * under the weapons folder, so added content is checked without a new test. Small helpers read
 * authored fields by name and search a template with its inactive children.
 */
#include <algorithm>
#include <set>

#include "core/controllers/state_controller.h"
#include "core/pool/destroy_by_time.h"
#include "core/pool/disable_by_time.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "garage/model/inventory_test.h"
#include "weapons/kinds/guns/shotgun_damage_cone.h"
#include "weapons/kinds/launchers/fireball_projectile_controller.h"
#include "weapons/kinds/launchers/missile_controller.h"
#include "weapons/kinds/launchers/mortar_controller.h"
#include "weapons/kinds/launchers/roller_mines.h"
#include "weapons/kinds/melee/disc_blade.h"
#include "weapons/kinds/melee/lance_controller.h"
#include "weapons/kinds/motors/shockwave.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/mount/explode_force.h"
#include "weapons/mount/projectile_weapon.h"
#include "weapons/mount/shared_weapon_effects.h"

namespace sv {
namespace {

using WeaponTest = InventoryTest;

TEST_F(WeaponTest, ATierIsCappedOneBelowItsLastRow) {
  Content::Define("Test/Short", R"(
    asset: WeaponVariable
    upgrades: [{tierNumber: 1}, {tierNumber: 1}, {tierNumber: 1}, {tierNumber: 2}, {tierNumber: 2}])");
  const auto& weapon = Content::Get<WeaponVariable>("Test/Short");
  // Tier 1 covers levels 1 to 3 and is capped at 2; tier 2 covers 4 and 5 and is capped at 4. A
  // tier without rows gives -1 for both ends.
  for (const auto [tier, min, max] : {std::array{1, 1, 2}, {2, 4, 4}, {3, -1, -1}}) {
    EXPECT_EQ(weapon.GetMinLevelOfTier(tier), min) << tier;
    EXPECT_EQ(weapon.GetMaxLevelOfTier(tier), max) << tier;
  }
  // Levels outside the five rows, here 0 and 6, count as tier 1.
  for (const auto [level, tier] : {std::array{0, 1}, {3, 1}, {5, 2}, {6, 1}}) {
    EXPECT_EQ(weapon.GetTierFromLevel(level), tier) << level;
  }
  // Level 30 is the last row of its tier in the full table, so 29 is given instead; 0 is raised to
  // 1.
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
  // A tier of -1 means none was given. Level 10 is then the last row of tier 1 and drops to its
  // cap of 9, -4 rises to 1, and 500 drops to 109. With a tier given, level and tier stay as they
  // are, even 0 or 500, and only the row that is looked up is held between 1 and 110.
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
    // The addresses are compared, so the weapon must refer to the table's own row and not to an
    // equal copy.
    EXPECT_EQ(&weapon->currentUpgradeLevel(), &rows[each.row - 1]);
    // Levels count from 1 and rows from 0, so rows[level] is the next level's row: level 3 pays
    // the price of level 4. At the cap the cost is 0 and the table isn't indexed.
    EXPECT_EQ(weapon->nextUpgradeCost(), weapon->isMaxLevel() ? 0 : rows[std::max(weapon->level(), 0)].price);
  }
}

TEST_F(WeaponTest, AMergeKeepsTheBetterOfEachAndRefusesAnotherKind) {
  const auto weapon = Make(Laser, 8);
  // Level 12 lifts the weapon from tier 1 to tier 2, and with it the cap from 9 to 19. The level 7
  // that follows changes nothing, and the Mortar is answered with null.
  weapon->ReplaceWeaponWithUpgrade(Make(Laser, 12).get());
  weapon->ReplaceWeaponWithUpgrade(Make(Laser, 7).get());
  EXPECT_EQ(weapon->ReplaceWeaponWithUpgrade(Make(Mortar, 40).get()), nullptr);
  EXPECT_EQ(Dump(weapon->ToJSON()), R"({"i":1,"l":12,"s":-1,"t":2})");
  EXPECT_EQ(weapon->maxLevel, 19);
}

TEST_F(WeaponTest, AnUnknownKindKeepsItsNumberAndActsAsSpikes) {
  const auto weapon = Weapon::FromJSON(*ParseJson(R"({"index":77,"starRating":4,"equipSlot":-1})"));
  EXPECT_EQ(weapon->type(), Spikes);
  // The long key names are accepted on reading, and the short ones are written. Keeping 77 means
  // that saving doesn't turn the unknown weapon into Spikes for good. The tier, absent from the
  // input, follows from level 4.
  EXPECT_EQ(Dump(weapon->ToJSON()), R"({"i":77,"l":4,"s":-1,"t":1})");
  EXPECT_TRUE(Logged("index 77. Setting weapon as Spikes."));
}

TEST_F(WeaponTest, ACheckpointOfferCostsMoreTheFurtherAheadItIs) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}, {"COMPLETED_LEVELS", "[1,2]"}, {"LEVEL_PROGRESS", "[9,5,2.6]"}});
  // The base price is read from the tunable, so retuning it doesn't break the expectations.
  const int base = WeaponController::instance()->unlockNextTierGemCost->Value();
  const auto gems = [](int level, int checkpoint) {
    return WeaponTierInfo(WeaponController::GetWeapon(Slam), level, 0, 7, checkpoint).gemUnlockCost;
  };
  // The third level's progress of 2.6 counts as 2 and comes off checkpoint 4, which leaves base +
  // 2. For weapon level 41 the base counts three times and no progress comes off. Without a
  // checkpoint the gem price passed in, 7, stands.
  EXPECT_EQ(gems(21, 4), base + 4 - 2);
  EXPECT_EQ(gems(41, 4), base * 3 + 4);
  EXPECT_EQ(gems(41, WeaponTierInfo::NO_CHECKPOINT), 7);
}

TEST_F(WeaponTest, ACoinOfferIsPaidInTheCoinsOfTheMode) {
  // One coin short of the price of 500, so the next coin shows that the exact amount is enough.
  LaunchGame({{"PLAYER_COINS", 499}});
  const WeaponTierInfo offer(WeaponController::GetWeapon(Slam), 11, 500, 0, WeaponTierInfo::NO_CHECKPOINT);
  EXPECT_FALSE(offer.CanAfford());
  CoinsController::instance()->coins().Add(1);
  EXPECT_TRUE(offer.CanAfford());
  // The offer already exists when the mode changes, so its currency must be chosen when it is
  // asked for, not when it is built.
  StateController::SetEventMode(true);
  EXPECT_EQ(offer.GetCurrencyCost(), (WeaponTierInfo::Cost{CurrencyType::EventCoins, 500}));
  EXPECT_FALSE(offer.CanAfford());
}

TEST_F(WeaponTest, EveryKindHasAPlayableTableAndEveryUpgradeMovesABar) {
  LaunchGame();
  // One table for each enumerator: a kind added to the enum without a table fails here.
  ASSERT_EQ(WeaponController::weapons().size(), Enumerators<WeaponType>().size());
  for (const auto& kind : WeaponController::weapons()) {
    SCOPED_TRACE(kind->assetName());
    EXPECT_EQ(kind->assetName(), "Weapon" + WeaponTypeName(kind->weaponType));
    EXPECT_EQ(kind->GetMaxLevelOfTier(11), 109);
    const bool isObtainable = kind->weaponType != Cargo && kind->weaponType != CarpetBomb;
    EXPECT_EQ(!kind->GetPurchasableUpgradeIndexes().empty(), isObtainable);
    // The loop ends before the top level, which has no next row to compare its bars with.
    for (int level = 1; isObtainable && level < kind->maxLevel(); ++level) {
      // Giving a tier keeps the level as passed. Without one, level 10 would be lowered to 9 and
      // its row would go unchecked.
      const Weapon weapon(*kind, level, Weapon::GALAXY_WEAPON_TIER_NUMBER, false);
      const std::vector<UpgradeStat> bars = weapon.GetStats();
      EXPECT_TRUE(weapon.currentUpgradeLevel().cooldown > 0 && weapon.currentUpgradeLevel().count >= 1) << level;
      EXPECT_TRUE(std::ranges::any_of(bars, [](const auto& bar) { return bar.upgradeValue.has_value(); })) << level;
      EXPECT_TRUE(std::ranges::all_of(bars, [](const auto& bar) { return bar.upgradeFill <= 1; })) << level;
    }
  }
}

/// An authored field of a component, as the content gives it.
Data Authored(Component& component, std::string_view field) {
  const Data written = Fields::Of(component).Write();
  const Data* value = written.Find(field);
  return value ? *value : Data();
}

template <class T>
std::vector<T*> Below(const Node& root) {
  return root.GetComponentsInChildren<T>(Include::Inactive);
}

/// How many looks by level a part has, and whether the first is there from level 1.
std::pair<size_t, bool> Looks(Component& part, std::string_view field = "upgradeVisuals") {
  // A missing field, another kind of value and an empty list all give no looks; this must be
  // settled before the first entry is read. Only that entry's gate is examined, as a later first
  // gate would leave level 1 without a look.
  const Data looks = Authored(part, field);
  if (!looks.isList() || looks.AsList().empty()) return {0, false};
  const Data* gate = looks.AsList().front().Find("levelGate");
  return {looks.AsList().size(), gate && gate->AsInteger() == 1};
}

// The numbers that each kind's own rules need, on every row: a shot that refuses during its countdown has one
// charge, or its button would offer a shot that does nothing; the button-only kinds gain charges as they grow. The
// button names the trigger that really fires the kind.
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
    // This counts rows from 0, so a failure reported at 0 concerns weapon level 1.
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
    if (severalCharges.contains(kind->weaponType)) {
      // One row with more than one charge is enough; the early rows may still have a single one.
      EXPECT_GT(mostCharges, 1);
      EXPECT_EQ(kind->activationType, LaunchType::SwipeRight);
    }
    for (const Node* part : kind->GetWeaponPrefabs()) {
      // The list may hold null entries, and parts without a launcher have no trigger to compare.
      auto* launcher = part ? part->GetComponent<ProjectileWeapon>() : nullptr;
      if (!launcher) continue;
      // A launcher that fires by itself must be shown as Auto whatever its launch type says;
      // otherwise the two names must agree.
      const bool automatic = Authored(*launcher, "fireWhenAvailable").AsBool();
      EXPECT_EQ(EnumName(kind->activationType), automatic ? "Auto" : Authored(*launcher, "launchType").AsText());
    }
  }
}

// What the weapons' parts need of their templates: every timing above 0, the lance solid and tagged, three looks by
// level from level 1 on the kinds that grow visibly, an explosion push only where the blast is the damage, and a timer
// on everything that could otherwise stay behind.
TEST_F(WeaponTest, EveryWeaponTemplateHoldsWhatItsPartsNeed) {
  LaunchGame();
  const std::set<std::string> pushes{"Weapons/C4DroneExplosion", "Weapons/MortarExplosion", "Weapons/PhaseEngineBurst",
                                     "Weapons/StaticDischargeSpark"};
  const std::set<std::string> sweptUp{"Weapons/RollerMine",  "Weapons/MortarShell",  "Weapons/BlackHole",
                                      "Weapons/StunGunBolt", "Weapons/ShotgunShell", "Weapons/MortarExplosion"};
  // Collects the families that were really met. Without it, a loop that finds no part would pass
  // without having checked anything.
  std::set<std::string> growing;
  for (const std::string& path : Content::List("Weapons")) {
    Node* root = Content::FindTemplate(path);
    // The folder also lists paths that give no node template; these are passed over.
    if (!root) continue;
    SCOPED_TRACE(path);
    for (ExplodeForce* blast : Below<ExplodeForce>(*root)) {
      EXPECT_TRUE(pushes.contains(path));
      EXPECT_FALSE(Authored(*blast, "destroyAffected").AsBool());
    }
    if (sweptUp.contains(path)) {
      // The timer must destroy the object; one that merely disables it would leave it in the
      // scene.
      EXPECT_TRUE(root->GetComponent<DestroyByTime>());
      EXPECT_FALSE(root->GetComponent<DisableByTime>());
    }
    for (RotateToForward* turn : Below<RotateToForward>(*root)) {
      EXPECT_FALSE(Authored(*turn, "minRotation").AsFloat() == 0 && Authored(*turn, "maxRotation").AsFloat() == 360)
          << turn->node().path();
    }
    for (LanceController* lance : Below<LanceController>(*root)) {
      EXPECT_GT(Authored(*lance, "extendDuration").AsFloat(), 0);
      EXPECT_GT(Authored(*lance, "spinDuration").AsFloat(), 0);
      EXPECT_FALSE(Authored(*lance, "sprites").AsList().empty());
      EXPECT_EQ(lance->node().tag(), "Lance");
      const auto* collider = lance->node().GetComponent<Collider>();
      EXPECT_TRUE(collider && !collider->isTrigger());
      // The lance has exactly three looks, while the other families may have more.
      EXPECT_EQ(Looks(*lance), std::pair(size_t{3}, true));
      growing.insert("lance");
    }
    for (DiscBlade* disc : Below<DiscBlade>(*root)) {
      EXPECT_GT(Authored(*disc, "ticksPerSecond").AsFloat(), 0);
      EXPECT_GE(Looks(*disc).first, 3u);
      EXPECT_TRUE(Looks(*disc).second);
      growing.insert("disc");
    }
    for (ShotgunDamageCone* cone : Below<ShotgunDamageCone>(*root)) {
      EXPECT_GT(Authored(*cone, "scaleDuration").AsFloat(), 0);
      // There must be at least as many effect types as looks, so that no look is left without one.
      EXPECT_GE(Authored(*cone, "shotgunFxTypes").AsList().size(), Looks(*cone).first);
      EXPECT_GE(Looks(*cone).first, 3u);
      EXPECT_TRUE(Looks(*cone).second);
      growing.insert("shotgun");
    }
    for (MissileController* rocket : Below<MissileController>(*root)) {
      EXPECT_GE(Looks(*rocket).first, 3u);
      EXPECT_TRUE(Looks(*rocket).second);
      growing.insert("rocket");
    }
    for (MortarController* shell : Below<MortarController>(*root)) {
      EXPECT_GE(Looks(*shell).first, 3u);
      EXPECT_TRUE(Looks(*shell).second);
      growing.insert("mortar");
    }
    for (FireballProjectileController* fireball : Below<FireballProjectileController>(*root)) {
      EXPECT_GE(Looks(*fireball, "colors").first, 3u);
      EXPECT_TRUE(Looks(*fireball, "colors").second);
      // Each tint colours every key of the flames.
      const auto* flames = fireball->node().Find("Flames")->GetComponent<ParticleSystem>();
      // An assertion and not an expectation, because the flames are dereferenced just below.
      ASSERT_TRUE(flames);
      // The list is kept in a variable because Authored returns by value; looping over a
      // temporary's inner list could outlive its owner.
      const Data tints = Authored(*fireball, "colors");
      for (const Data& tint : tints.AsList()) {
        EXPECT_GE(tint.Find("colors")->AsList().size(), flames->colorOverLife().keys.size());
      }
      growing.insert("fireball");
    }
    for (RollerMinesController* mine : Below<RollerMinesController>(*root)) {
      EXPECT_GT(Authored(*mine, "explosionRadius").AsFloat(), 0);
    }
    // The word "class" is needed because the weapon kind of the same name is also in scope and
    // hides the type.
    for (class Shockwave* ring : Below<class Shockwave>(*root)) EXPECT_GT(Authored(*ring, "lifetime").AsFloat(), 0);
  }
  // The whole set is compared, so a family that vanishes from the content fails here by name.
  EXPECT_EQ(growing, (std::set<std::string>{"disc", "fireball", "lance", "mortar", "rocket", "shotgun"}));
}

}  // namespace
}  // namespace sv
