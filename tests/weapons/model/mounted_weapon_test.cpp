/*
 * Mounts weapon behaviours on nodes in a running scene and advances frames to check charges,
 * countdowns, bursts and slots. The fixture rewrites one row of the shared weapon table, builds a
 * weapon on it and lets a few frames pass before a test fires. Small probe components count the
 * framework's calls or serve as projectiles that can be found again in the scene. Because the
 * table row is shared, its numbers must be set before the behaviour that reads them is used. The
 * last test leaves the probes aside and equips a real weapon on the boulder's own slots.
 */
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "garage/model/inventory.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/active_time_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "weapons/mount/melee_weapon.h"
#include "weapons/mount/projectile_weapon.h"
#include "weapons/mount/sub_weapon.h"
#include "weapons/mount/weapon_controller.h"
#include "world/boulder/boulder_fixture.h"

namespace sv {

/// Counts what the framework calls on it.
class ProbeWeapon : public ActiveTimeWeapon {
 public:
  void OnWeaponActivate() override { ++activations; }
  void OnWeaponDeactivate() override { ++deactivations; }
  int activations = 0, deactivations = 0;
};
SV_COMPONENT(ProbeWeapon);

// Doubles as the payload of the projectile templates below, so counting these parts in the scene
// counts the projectiles sent.
class ProbePart : public SubWeapon {
 public:
  void OnSetBaseWeapon() override { ++sourcesSet; }
  int sourcesSet = 0;
};
SV_COMPONENT(ProbePart);

// Adds nothing to its base; it gives the YAML below a launcher component whose fields each test
// sets itself.
class ProbeProjectileWeapon : public ProjectileWeapon {};
SV_COMPONENT(ProbeProjectileWeapon);

namespace {

class MountedWeaponTest : public BoulderFixture {
 protected:
  /// Dash's first row, rewritten, on a weapon of its own.
  static std::shared_ptr<Weapon> WeaponWith(float cooldown, int charges, float duration = 1, int count = 1) {
    // This is a reference into the shared table, not a copy: a new call changes the numbers for
    // every weapon standing on this row, including those mounted earlier.
    auto& row = WeaponController::GetWeapon(WeaponType::Dash)->upgrades.at(0);
    row.cooldown = cooldown;
    row.maxCharges = charges;
    row.duration = duration;
    row.count = count;
    // The gap between the projectiles of one burst: three of them leave at about 0, 0.5 and 1
    // second.
    row.delay = 0.5f;
    return std::make_shared<Weapon>(static_cast<int>(WeaponType::Dash), 1, Weapon::NO_SLOT, true);
  }

  // A component that the YAML already put on the node is reused, so its authored fields survive;
  // with the default "{}" a fresh one is added. The frames run at the end let the behaviour start
  // before the test touches it.
  template <class T>
  T& Mount(const std::shared_ptr<Weapon>& weapon, const std::string& yaml = "{}") {
    Node& node = Spawn(yaml);
    T& behaviour = node.GetComponent<T>() ? *node.GetComponent<T>() : node.AddComponent<T>();
    behaviour.SetWeapon(weapon);
    RunFrames();
    return behaviour;
  }
};

TEST_F(MountedWeaponTest, OneChargeComesBackAfterItsCooldown) {
  ProbeWeapon& weapon = Mount<ProbeWeapon>(WeaponWith(5, 1, 0));
  EXPECT_TRUE(weapon.hasGameStarted);
  // The callback holds its own share of the counter, so the counter lives as long as the
  // subscription does.
  auto cooled = std::make_shared<int>(0);
  weapon.EventSkillCooldown.Subscribe(&weapon, [cooled] { ++*cooled; });

  weapon.Fire();
  EXPECT_FALSE(weapon.canFire());
  EXPECT_FLOAT_EQ(weapon.cooldownProgress(), 1);
  // Progress runs from 1 down to 0. After 2.6 of 5 seconds, 0.48 is left, inside the tolerance;
  // the next 2.5 seconds bring the total to 5.1, just past the end.
  RunSeconds(2.5 + 0.1);
  EXPECT_NEAR(weapon.cooldownProgress(), 0.5, 0.05);
  EXPECT_FALSE(weapon.canFire());
  RunSeconds(2.5);
  EXPECT_TRUE(weapon.canFire());
  EXPECT_EQ(weapon.chargesLeft, 1);
  EXPECT_EQ(*cooled, 1);
}

// With shots at 0 and 1 second, the countdown runs from 1, so the charges return at 6 and 11. The
// checks fall just before and after: 5.9 and 6.1, then 10.9 and 11.1. Six more seconds show that
// the count stops at the row's maximum of 2.
TEST_F(MountedWeaponTest, ChargesComeBackOneACooldownFromTheLastShot) {
  ProbeWeapon& weapon = Mount<ProbeWeapon>(WeaponWith(5, 2, 0));
  weapon.Fire();
  RunSeconds(1);
  weapon.Fire();  // starts the countdown again
  EXPECT_EQ(weapon.chargesLeft, 0);
  RunSeconds(4.9);
  EXPECT_EQ(weapon.chargesLeft, 0);
  RunSeconds(0.2);
  EXPECT_EQ(weapon.chargesLeft, 1);
  RunSeconds(4.8);
  EXPECT_EQ(weapon.chargesLeft, 1);
  RunSeconds(0.2);
  EXPECT_EQ(weapon.chargesLeft, 2);
  RunSeconds(6);
  EXPECT_EQ(weapon.chargesLeft, 2);
}

// The weapon is active until 3 seconds and only then counts down its 5, so it is ready at 8. The
// checks stand at 2.95 and 3.05 for the active time, and at 7.9 and 8.1 for the countdown.
// Progress stays at 1 while the weapon is active.
TEST_F(MountedWeaponTest, AnActiveTimeDelaysTheCountdown) {
  ProbeWeapon& weapon = Mount<ProbeWeapon>(WeaponWith(5, 1, 3));
  weapon.Fire();
  EXPECT_EQ(weapon.activations, 1);
  RunSeconds(2.95);
  EXPECT_TRUE(weapon.isWeaponActive());
  EXPECT_FLOAT_EQ(weapon.cooldownProgress(), 1);
  RunSeconds(0.1);
  EXPECT_FALSE(weapon.isWeaponActive());
  EXPECT_EQ(weapon.deactivations, 1);
  RunSeconds(4.85);
  EXPECT_FALSE(weapon.canFire());
  RunSeconds(0.2);
  EXPECT_TRUE(weapon.canFire());
  EXPECT_EQ(weapon.deactivations, 1);
}

TEST_F(MountedWeaponTest, ForcedResetsAndOddRows) {
  const struct {
    float cooldown;
    int charges;
    int shots;
    bool canFireAfter;
    int chargesAfterMinute;
    float progress;
  } cases[] = {
      {5, 1, 1, false, 1, 1},   // the plain case, for reference
      {5, 0, 2, false, 0, 1},   // no charges: only the countdown counts; charges go negative, and climb back to 0
      {0, 1, 1, false, 0, 0},   // no countdown: a used charge stays used
      {-1, 3, 3, false, 0, 0},  // lives on its charges
  };
  // Each round rewrites the row before it mounts a weapon of its own, so the rounds don't inherit
  // charges from one another.
  for (const auto& each : cases) {
    ProbeWeapon& weapon = Mount<ProbeWeapon>(WeaponWith(each.cooldown, each.charges, 0));
    for (int shot = 0; shot < each.shots; ++shot) weapon.Fire();
    EXPECT_EQ(weapon.canFire(), each.canFireAfter) << each.cooldown << " " << each.charges;
    EXPECT_FLOAT_EQ(weapon.cooldownProgress(), each.progress) << each.cooldown;
    RunSeconds(60);
    EXPECT_EQ(weapon.chargesLeft, each.chargesAfterMinute) << each.cooldown << " " << each.charges;

    // A forced cooldown hands out one charge even above the maximum: the plain case goes from 1 to
    // 2. The forced reset then sets the count to the row's own number, whether that lowers it, as
    // here, or raises it from 1 to 3 in the last case.
    weapon.ForceCooldown();
    EXPECT_EQ(weapon.chargesLeft, each.chargesAfterMinute + 1);
    weapon.ForceResetCooldown();
    EXPECT_EQ(weapon.chargesLeft, each.charges);
    EXPECT_LE(weapon.cooldownTimeLeft, 0);
  }
}

// RunSeconds counts unscaled time, while the countdown follows the time scale: ten seconds at 0
// take nothing off, and two seconds at 0.5 take off one.
TEST_F(MountedWeaponTest, TheCountdownStandsStillWhileTimeIsStopped) {
  ProbeWeapon& weapon = Mount<ProbeWeapon>(WeaponWith(5, 1, 0));
  weapon.Fire();
  Time::SetTimeScale(0);
  RunSeconds(10);
  EXPECT_FLOAT_EQ(weapon.cooldownTimeLeft, 5);
  Time::SetTimeScale(0.5f);
  RunSeconds(2);
  EXPECT_NEAR(weapon.cooldownTimeLeft, 4, 0.02);
  // The scale is global, so it goes back to 1 for whatever runs next.
  Time::SetTimeScale(1);
}

TEST_F(MountedWeaponTest, APartKeepsItsFirstSource) {
  ProbeWeapon& first = Mount<ProbeWeapon>(WeaponWith(5, 1));
  ProbeWeapon& second = Mount<ProbeWeapon>(WeaponWith(5, 1));
  ProbePart& part = Spawn("{}").AddComponent<ProbePart>();
  part.SetSource(first);
  // The second call is ignored entirely: the source stays, and the hook isn't run again.
  part.SetSource(second);
  EXPECT_EQ(part.source(), &first);
  EXPECT_EQ(part.sourcesSet, 1);
}

TEST_F(MountedWeaponTest, AProjectileWeaponFiresABurstWhenTheThrottleIsLetGo) {
  Content::Define("Test/Shot", "{ProbePart: {}}");
  auto& weapon = Mount<ProbeProjectileWeapon>(
      WeaponWith(5, 2, 0, 3), "{ProbeProjectileWeapon: {projectilePrefab: Test/Shot, launchSFX: '', reloadSFX: ''}}");
  const auto shots = [] { return std::ssize(Scenes::FindAll<ProbePart>()); };
  Hold(1);
  RunSeconds(1);
  EXPECT_EQ(shots(), 0);
  Hold(0);
  RunSeconds(0.1);
  // A burst costs one charge however many projectiles it sends, so one of two is left while three
  // parts appear.
  EXPECT_EQ(weapon.chargesLeft, 1);
  EXPECT_EQ(shots(), 1);
  RunSeconds(1);
  EXPECT_EQ(shots(), 3);
  EXPECT_EQ(Scenes::Find<ProbePart>()->source(), &weapon);
  // Another release during the countdown fires nothing, although a charge is left.
  Hold(1);
  // This release comes about 1.3 seconds after the first, well inside the countdown of 5.
  RunSeconds(0.2);
  Hold(0);
  RunSeconds(1);
  EXPECT_EQ(weapon.chargesLeft, 1);
  EXPECT_EQ(shots(), 3);
}

// A galaxy weapon sends its extra projectile beside a share of its own (here all of them, or none); any other weapon
// never does.
TEST_F(MountedWeaponTest, AGalaxyWeaponSometimesSendsItsExtraProjectile) {
  // Both templates carry the probe part, so one search finds them all; the name tells the extra
  // projectiles from the plain ones.
  Content::Define("Test/Shot", "{ProbePart: {}}");
  Content::Define("Test/Star", "{ProbePart: {}, name: Star}");
  const std::tuple<int, float, int> cases[] = {
      {Weapon::GALAXY_WEAPON_TIER_NUMBER, 1, 3}, {Weapon::GALAXY_WEAPON_TIER_NUMBER, 0, 0}, {1, 1, 0}};
  for (const auto& [tier, chance, stars] : cases) {
    const int before = std::ssize(Scenes::FindAll<ProbePart>());
    // Only the rewritten row matters here, so the returned weapon is dropped. The one built below
    // stands on the same row but has a tier given.
    WeaponWith(5, 1, 0, 3);  // three projectiles a shot
    // In the format string a doubled brace yields a single one for the YAML; the lone pair after
    // chanceSpawn takes the number.
    auto& launcher = Mount<ProbeProjectileWeapon>(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::Dash), 1, Weapon::NO_SLOT, tier, true),
        fmt::format("{{ProbeProjectileWeapon: {{projectilePrefab: Test/Shot, galaxyProjectilePrefab: Test/Star, "
                    "chanceSpawn: {}, launchSFX: '', reloadSFX: ''}}}}",
                    chance));
    Hold(1);
    RunFrames();
    Hold(0);
    RunSeconds(1.2f);
    const auto parts = Scenes::FindAll<ProbePart>();
    const auto isStar = [](const ProbePart* part) { return part->node().name() == "Star"; };
    EXPECT_EQ(std::ssize(parts) - before, 3 + stars) << tier << " " << chance;
    EXPECT_EQ(std::ranges::count_if(parts, isStar), stars) << tier << " " << chance;
    for (const ProbePart* part : parts) {
      if (isStar(part)) EXPECT_EQ(part->source(), &launcher);
    }
    // The parts and the launcher go before the next round, since a leftover launcher would answer
    // to the same throttle.
    for (ProbePart* part : parts) Destroy(part->node());
    Destroy(launcher.node());
    RunFrames();
  }
}

TEST_F(MountedWeaponTest, AMeleeWeaponWorksWhileTheScreenIsNotHeldAndHitsHarderFaster) {
  auto& weapon = Mount<MeleeWeapon>(WeaponWith(5, 1), "{MeleeWeapon: {activateOnHold: false}}");
  RunFrames();
  EXPECT_TRUE(weapon.isActivated);
  Input::QueueMouseButton(0, true, {10, 10});
  RunFrames(2);
  EXPECT_FALSE(weapon.isActivated);
  Input::QueueMouseButton(0, false, {10, 10});
  RunFrames(2);
  EXPECT_TRUE(weapon.isActivated);

  // The expected shares fit speed / 30 held between 0.5 and 1: 21 gives 0.7, 3 would give 0.1 and
  // is raised to 0.5, and 45 is cut to 1.
  for (const auto [speed, share] : {std::array{3.0f, 0.5f}, {21, 0.7f}, {30, 1}, {45, 1}}) {
    EXPECT_FLOAT_EQ(MeleeWeapon::SpeedFactor(speed), share) << speed;
  }
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

using BoulderWeaponMountsTest = MountedWeaponTest;

TEST_F(BoulderWeaponMountsTest, AnEquipDuringTheRunFillsOnlyItsSlot) {
  BoulderWeaponController& mounts = boulder().weapons();
  std::vector<BoulderWeaponSlot*> slots = mounts.slots();
  ASSERT_EQ(slots.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(slots[i]->index, i);
    EXPECT_FLOAT_EQ(slots[i]->transform().localRotation(), 90.0f * i);
  }
  // The locked slots hold Cargo, which is decoration only.
  EXPECT_EQ(slots[0]->currentWeapon->type(), WeaponType::Cargo);
  EXPECT_EQ(slots[0]->baseWeapon(), nullptr);
  EXPECT_EQ(slots[2]->currentWeapon, nullptr);
  // Kept to show later that the equip left this very node in place instead of spawning the slot's
  // decoration anew.
  const Ref<Node> cargo = slots[0]->spawnedObjects.at(0);
  const auto tint = [&](int slot) {
    return slots[slot]->node().Find("Background")->RequireComponent<SpriteRenderer>().color();
  };
  const Color cargoColor = WeaponController::GetWeapon(WeaponType::Cargo)->bgColor;
  EXPECT_EQ(tint(0), cargoColor);

  auto spikes = Inventory::activeInventory().AddToInventory(
      std::make_shared<Weapon>(static_cast<int>(WeaponType::Spikes), 1, Weapon::NO_SLOT, true));
  spikes->EquipWeapon(2, true);
  // The slots are compared only after frames have run, which gives them time to take up the new
  // weapon.
  RunFrames();
  EXPECT_EQ(slots[0]->spawnedObjects.at(0), cargo);
  // The slots that kept their weapon lose its tint.
  EXPECT_NE(tint(0), cargoColor);
  EXPECT_EQ(tint(0), tint(3));
  EXPECT_EQ(tint(2), spikes->weaponVariable()->bgColor);
  ASSERT_NE(slots[2]->baseWeapon(), nullptr);
  EXPECT_EQ(slots[2]->baseWeapon()->weapon(), spikes);
  // The lookup by kind gives the slot, not the weapon in it, and null for a kind that isn't
  // mounted.
  EXPECT_EQ(mounts.GetWeapon(WeaponType::Spikes), slots[2]);
  EXPECT_EQ(mounts.GetWeapon(WeaponType::Laser), nullptr);

  BaseWeapon& behaviour = *slots[2]->baseWeapon();
  // A weapon that arrives after the run began must still be told that the game has started.
  EXPECT_TRUE(behaviour.hasGameStarted);
  behaviour.Fire();
  mounts.CooldownAllWeapons();
  EXPECT_TRUE(behaviour.canFire());
}

}  // namespace
}  // namespace sv
