#include <gtest/gtest.h>

#include <functional>

#include "core/tunables/variables.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/guns/plasma_gun_controller.h"
#include "weapons/kinds/launchers/fireball_projectile_controller.h"
#include "weapons/kinds/launchers/mortar_controller.h"
#include "weapons/kinds/launchers/roller_mines.h"
#include "weapons/kinds/melee/disc_blade.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// Zombies here are tough enough to outlive any one hit, so the tests can read what each hit dealt.
class ThrownWeaponsTest : public MountedWeaponFixture {
 protected:
  Zombie& PlaceZombie(float x) {
    Zombie& zombie = MountedWeaponFixture::PlaceZombie(x);
    RunFrames(1);
    zombie.hp = 1e5f;
    return zombie;
  }
};

// Unarmed for half a second the rock bounces off a zombie; with nothing else to touch it bursts by itself at 2.5 s,
// once, and is gone a second later.
TEST_F(ThrownWeaponsTest, AFireballIsHarmlessAtFirstAndBurstsByItselfOnce) {
  BaseWeapon& gun = Mount(WeaponType::FlameThrower);
  Zombie& zombie = PlaceZombie(4);
  auto& early = Launch<FireballProjectileController>(
      "{from: Weapons/Fireball, FireballProjectileController: {fireballVelocity: {min: [12, 0], max: [12, 0]}}}", gun,
      {2.6f, 1.4f});
  RunSeconds(0.3f);
  EXPECT_EQ(early.state, FireballProjectileController::State::Flying);
  EXPECT_FALSE(early.armed);
  EXPECT_EQ(zombie.hp, 1e5f);

  auto& rock = Launch<FireballProjectileController>(
      "{from: Weapons/Fireball, FireballProjectileController: {fireballVelocity: {min: [0, 0], max: [0, 0]}}}", gun,
      {-30, 60});
  Ref<FireballProjectileController> alive = rock;
  RunSeconds(2.4f);
  EXPECT_TRUE(rock.armed);
  EXPECT_EQ(rock.state, FireballProjectileController::State::Flying);
  RunSeconds(0.2f);
  EXPECT_EQ(rock.state, FireballProjectileController::State::Finished);
  RunSeconds(1.1f);
  EXPECT_FALSE(alive);
}

// A rock is thrown with the shared launch tunable on top of the boulder's velocity, so tuning it changes every rock.
TEST_F(ThrownWeaponsTest, AFireballIsThrownWithTheSharedLaunchVelocity) {
  BaseWeapon& gun = Mount(WeaponType::FlameThrower);
  const auto tunable = Content::Find<Vector2Variable>("Variables/Weapons/FireballVelocity");
  ASSERT_NE(tunable, nullptr);
  const Vector2Variable authored = *tunable;
  tunable->Min = tunable->Max = Vec2(3, 2);
  auto& rock = Launch<FireballProjectileController>("{from: Weapons/Fireball}", gun, {-30, 60});
  RunFrames(1);
  EXPECT_EQ(rock.movementVelocity, boulder().rigid2d().velocity() + Vec2(3, 2));
  *tunable = authored;
}

// Armed, it bursts on the first zombie or crate it lands on: the zombie takes the row's damage, the crate its damage
// by material and the scorched look.
TEST_F(ThrownWeaponsTest, AnArmedFireballBurnsWhatItLandsOn) {
  BaseWeapon& gun = Mount(WeaponType::FlameThrower);
  const float damage = gun.weaponUpgrade().damage;
  Zombie& zombie = PlaceZombie(4);
  auto& rock = Launch<FireballProjectileController>(
      "{from: Weapons/Fireball, FireballProjectileController: {fireballVelocity: {min: [0, 0], max: [0, 0]}}}", gun,
      {4, 6});
  RunSeconds(1.5f);
  EXPECT_NE(rock.state, FireballProjectileController::State::Flying);
  EXPECT_NEAR(zombie.hp, 1e5f - damage, 1);

  Node& crate = Spawn("{from: World/Blocks/Wood/Square}", {.position = Vec2(10, 0.5f)});
  RunFrames(1);
  auto& block = crate.RequireComponent<Destructible>();
  block.hp = 1e5f;
  auto& second = Launch<FireballProjectileController>(
      "{from: Weapons/Fireball, FireballProjectileController: {fireballVelocity: {min: [0, 0], max: [0, 0]}}}", gun,
      {10, 6});
  RunSeconds(1.5f);
  EXPECT_NE(second.state, FireballProjectileController::State::Flying);
  EXPECT_NEAR(block.hp, 1e5f - gun.GetDestructibleDamage(block), 1);
  ASSERT_TRUE(crate.GetComponent<SpriteRenderer>());
  EXPECT_LT(crate.GetComponent<SpriteRenderer>()->color().g, 0.6f);
}

// A disc that meets nothing rolls forward for its `duration` and breaks apart then, its budget untouched.
TEST_F(ThrownWeaponsTest, ADiscThatMeetsNothingBreaksAfterItsDuration) {
  BaseWeapon& launcher = Mount(WeaponType::DiscBlades);
  const WeaponUpgradeLevel& row = launcher.weaponUpgrade();
  auto& disc = Launch<DiscBlade>("{from: Weapons/Disc}", launcher, {-20, 0.4f});
  Ref<DiscBlade> alive = disc;
  RunSeconds(row.duration - 0.2f);
  ASSERT_TRUE(alive);
  EXPECT_EQ(disc.totalDamageLeft(), row.damage);
  EXPECT_GT(disc.transform().position().x, -20 + 1);
  RunSeconds(0.4f);
  EXPECT_FALSE(alive);
}

// The zone holds a collider once however often it enters, and lets it go at its first exit. Each tick spends a share
// of the budget on it, so with a tenth a tick the disc breaks at the tenth.
TEST_F(ThrownWeaponsTest, ADiscsZoneHoldsEachColliderOnceAndSpendsItsBudgetByTicks) {
  BaseWeapon& launcher = Mount(WeaponType::DiscBlades);
  const float damage = launcher.weaponUpgrade().damage;
  Node& crate = Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(30, 0.5f)});
  RunFrames(1);
  auto& block = crate.RequireComponent<Destructible>();
  block.hp = 1e5f;
  auto& disc = Launch<DiscBlade>("{from: Weapons/Disc, Body: {type: Static}}", launcher, {-30, 5});
  Ref<DiscBlade> alive = disc;
  RunFrames(1);
  auto& zone = *disc.node().GetComponentInChildren<DiscBladeTrigger>();
  Collider& collider = crate.RequireComponent<Collider>();
  zone.OnEntered(collider);
  zone.OnEntered(collider);
  ASSERT_EQ(zone.colliders().size(), 1u);
  for (int tick = 1; tick < 10; ++tick) zone.Tick();
  ASSERT_TRUE(alive);
  EXPECT_NEAR(block.hp, 1e5f - 9 * damage * disc.percentDamagePerTick, 0.5f);
  zone.Tick();
  RunFrames(1);
  EXPECT_FALSE(alive);

  auto& next = Launch<DiscBlade>("{from: Weapons/Disc, Body: {type: Static}}", launcher, {-40, 5});
  RunFrames(1);
  auto& nextZone = *next.node().GetComponentInChildren<DiscBladeTrigger>();
  nextZone.OnEntered(collider);
  nextZone.OnExited(collider);
  EXPECT_TRUE(nextZone.colliders().empty());
}

// A release while the countdown runs drops nothing; a volley drops `count` mines one `delay` apart.
TEST_F(ThrownWeaponsTest, MinesLeaveOneDelayApartAndNotDuringTheCountdown) {
  auto& rack = static_cast<RollerMinesWeapon&>(Mount(WeaponType::RollerMines));
  const WeaponUpgradeLevel& row = rack.weaponUpgrade();
  auto count = [&] { return std::ssize(Scenes::FindAll<RollerMinesController>()); };
  rack.Fire();
  RunSeconds(row.delay * 0.5f);
  EXPECT_EQ(count(), 0);
  RunSeconds(row.delay);
  EXPECT_EQ(count(), 1);
  rack.Fire();
  RunSeconds(row.delay * row.count);
  EXPECT_EQ(count(), row.count);
}

// A mine rolls past a zombie it meets in its first second; armed, it blows up on the next and deals its share of the
// row's damage.
TEST_F(ThrownWeaponsTest, AMineBlowsUpOnlyOnceArmedAndDealsItsShare) {
  auto& rack = static_cast<RollerMinesWeapon&>(Mount(WeaponType::RollerMines));
  const WeaponUpgradeLevel& row = rack.weaponUpgrade();
  Zombie& early = PlaceZombie(2.5f);
  auto& mine = Launch<RollerMinesController>(
      "{from: Weapons/RollerMine, RollerMinesController: {baseEjectDirection: [0, 0]}}", rack, {2.5f, 2.5f});
  RunSeconds(0.6f);
  EXPECT_FALSE(mine.activated);
  EXPECT_EQ(early.hp, 1e5f);

  Zombie& later = PlaceZombie(12);
  // Thrown level at the torso, which alone sets it off.
  auto& armed = Launch<RollerMinesController>(
      "{from: Weapons/RollerMine, RollerMinesController: {baseEjectDirection: [8, 0], primeTime: 0}}", rack,
      {10.5f, 1.2f});
  RunSeconds(1);
  EXPECT_TRUE(armed.activated);
  EXPECT_NEAR(later.hp, 1e5f - row.damage / row.count, 1);
}

// Only the torso, which carries the zombie, sets an armed mine off and takes its blast; the head and legs do neither.
TEST_F(ThrownWeaponsTest, AMineGoesOffOnAndBlastsAZombiesTorsoOnly) {
  auto& rack = static_cast<RollerMinesWeapon&>(Mount(WeaponType::RollerMines));
  const WeaponUpgradeLevel& row = rack.weaponUpgrade();
  Zombie& zombie = PlaceZombie(20);
  Collider& torso = zombie.node().RequireComponent<Collider>();
  auto& mine = Launch<RollerMinesController>(
      "{from: Weapons/RollerMine, Body: {type: Static}, RollerMinesController: {primeTime: -1}}", rack, {-30, 5});
  RunFrames(1);
  const auto touch = [&](Collider& other) {
    mine.OnTouched(
        Contact{mine.node().RequireComponent<Collider>(), other, other.transform().position(), Vec2(0, 1), Vec2(0)});
  };
  for (const char* limb : {"z_head", "z_leg_parent"}) {
    touch(zombie.node().Find(limb)->RequireComponent<Collider>());
    EXPECT_FALSE(mine.activated) << limb;
  }
  touch(torso);
  ASSERT_TRUE(mine.activated);
  for (const char* limb : {"z_head", "z_leg_parent"}) {
    mine.OnEntered(zombie.node().Find(limb)->RequireComponent<Collider>());
    EXPECT_EQ(zombie.hp, 1e5f) << limb;
  }
  mine.OnEntered(torso);
  EXPECT_NEAR(zombie.hp, 1e5f - row.damage / row.count, 1);
}

// Two causes in one step, such as a block and the hill touched together, or a spent budget and an ended life, burst a
// shot once: one blast, one sound.
TEST_F(ThrownWeaponsTest, TwoCausesInOneStepBurstAShotOnce) {
  Spawn("from: Game/SoundManager");
  Node& crate = Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(30, 0.5f)});
  RunFrames(1);
  crate.RequireComponent<Destructible>().hp = 1e5f;
  Collider& block = crate.RequireComponent<Collider>();
  Collider& hill = *Scenes::FindTagged("Hill")->GetComponentInChildren<Collider>();
  const auto touch = [](Node& shot, Collider& other) {
    Collider& own = shot.RequireComponent<Collider>();
    const Contact contact{own, other, other.transform().position(), Vec2(0, 1), Vec2(0)};
    for (const auto& component : shot.components()) component->OnTouched(contact);
  };
  const struct {
    WeaponType kind;
    const char* shot;
    const char* burst;
    std::function<void(Node&)> twoCauses;
  } cases[] = {
      {WeaponType::DiscBlades, "{from: Weapons/Disc, Body: {type: Static}}", "explosion_small",
       [&](Node& disc) {
         auto& zone = *disc.GetComponentInChildren<DiscBladeTrigger>();
         zone.OnEntered(block);
         for (int tick = 0; tick < 10; ++tick) zone.Tick();
         disc.RequireComponent<DiscBlade>().Kill();  // as its lifetime ends
       }},
      {WeaponType::RollerMines,
       "{from: Weapons/RollerMine, Body: {type: Static}, RollerMinesController: {primeTime: -1}}", "rocket_explode",
       [&](Node& mine) {
         touch(mine, block);
         touch(mine, block);
       }},
      {WeaponType::PlasmaGun,
       "{from: Weapons/PlasmaBall, Body: {type: Static}, PlasmaGunController: {hitsUntilDetonation: 0}}", "plasma_hit",
       [&](Node& ball) {
         ball.RequireComponent<PlasmaGunController>().OnEntered(block);
         ball.RequireComponent<PlasmaGunController>().OnEntered(hill);
       }},
      {WeaponType::Mortar, "{from: Weapons/MortarShell, Body: {type: Static}}", "rocket_explode",
       [&](Node& shell) {
         touch(shell, block);
         touch(shell, hill);
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(WeaponTypeName(each.kind));
    BaseWeapon& weapon = Mount(each.kind);
    Node& shot = Launch<SubWeapon>(each.shot, weapon, {-30, 5}).node();
    const Ref<Node> alive = shot;
    RunFrames(1);
    Audio::TakeStarted();
    each.twoCauses(shot);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count_if(Audio::TakeStarted(),
                                    [&](const StartedSound& sound) { return sound.clip.name() == each.burst; }),
              1);
    if (alive) Destroy(*alive);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace sv
