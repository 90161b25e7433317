#include <gtest/gtest.h>

#include <map>

#include "engine/content/content.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_laser.h"
#include "garage/model/inventory.h"
#include "run/slowmo/slow_mo_controller.h"
#include "weapons/kinds/guns/plasma_gun_controller.h"
#include "weapons/kinds/launchers/c4_drone.h"
#include "weapons/kinds/launchers/missile_controller.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/enemies/zombie.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

using ProjectilesTest = MountedWeaponFixture;

// No shot meets the boulder: every collider of a weapon's template that flies on a body of its own, triggers too,
// lies on a layer that passes through the player.
TEST_F(ProjectilesTest, NoWeaponPartMeetsTheBoulder) {
  const Layer player = Layer::Named("Player");
  int colliders = 0;
  for (const std::string& path : Content::List("Weapons")) {
    const Node* root = Content::FindTemplate(path);
    if (!root || !root->GetComponent<Body>()) continue;
    for (const Collider* collider : root->GetComponentsInChildren<Collider>(Include::Inactive)) {
      ++colliders;
      EXPECT_FALSE(Physics::LayersCollide(collider->node().layer(), player)) << path << " " << collider->node().name();
    }
  }
  EXPECT_GT(colliders, 10);
}

// Rockets of one salvo spread over the zombies ahead: each free zombie gets one, and the rest share the nearest. A
// zombie behind the rockets is never chased.
TEST_F(ProjectilesTest, ASalvoSpreadsOverTheZombiesAhead) {
  BaseWeapon& pod = Mount(WeaponType::Rocket);
  Zombie& behind = PlaceZombie(-2);
  Zombie& near = PlaceZombie(16);
  Zombie& far = PlaceZombie(19);
  std::vector<MissileController*> salvo;
  for (int i = 0; i < 3; ++i) salvo.push_back(&Launch<MissileController>("{from: Weapons/RocketMissile}", pod, {0, 2}));
  RunSeconds(0.25);
  std::map<const BoulderDestroyable*, int> chasers;
  for (MissileController* rocket : salvo) {
    ASSERT_EQ(rocket->state, MissileController::State::TargetEnemy);
    ++chasers[rocket->_target.get()];
  }
  EXPECT_EQ(chasers[&near], 2);
  EXPECT_EQ(chasers[&far], 1);
  EXPECT_EQ(chasers.count(&behind), 0u);
}

// A rocket that lost its target takes the nearer of a zombie wall and a zombie, the zombie when they are as near, and
// either when it is the only one ahead.
TEST_F(ProjectilesTest, ARetargetingRocketTakesTheNearerOfAWallAndAZombie) {
  BaseWeapon& pod = Mount(WeaponType::Rocket);
  const MissileController& rocket = Launch<MissileController>("{from: Weapons/RocketMissile}", pod, {0, 3});
  const struct {
    float wallAhead;  // of the zombie
    bool hasZombie;
    bool takesWall;
  } cases[] = {{-4, true, true}, {4, true, false}, {0, true, false}, {0, false, true}};
  for (const auto& each : cases) {
    Zombie* zombie = each.hasZombie ? &PlaceZombie(10) : nullptr;
    const Vec2 at = zombie ? zombie->transform().position() : Vec2(10, 0.74f);
    Node& wall = Spawn("{from: World/Zombies/Wall}", {.position = at + Vec2(each.wallAhead, 0)});
    const BoulderDestroyable* wanted = zombie;
    if (each.takesWall) wanted = wall.GetComponent<ZombieWall>();
    EXPECT_EQ(rocket.RetargetChoice(), wanted) << each.wallAhead << " " << each.hasZombie;
    Destroy(wall);
    if (zombie) {
      Node* whole = &zombie->node();
      while (whole->parent()) whole = whole->parent();
      Destroy(*whole);
    }
    RunFrames(1);
  }
}

// With nothing to chase a rocket flies straight on at its cruise speed, and is gone after five seconds of it.
TEST_F(ProjectilesTest, ARocketWithNothingToChaseFliesOnAndBurstsAfterFiveSeconds) {
  BaseWeapon& pod = Mount(WeaponType::Rocket);
  MissileController& rocket = Launch<MissileController>("{from: Weapons/RocketMissile}", pod, {0, 30});
  Ref<MissileController> alive = rocket;
  RunSeconds(1);
  ASSERT_TRUE(alive);
  EXPECT_EQ(rocket.state, MissileController::State::TargetEnemy);
  EXPECT_GE(rocket.rocketMovementSpeed, 41.2f);
  RunSeconds(4.5f);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(MissileController::activeMissiles().empty());
}

// A ball passes through as many damageable things as its budget allows, damages each, and bursts on the next one,
// which it damages too. Once burst it stays where it is.
TEST_F(ProjectilesTest, APlasmaBallPiercesItsBudgetAndBurstsOnTheNext) {
  BaseWeapon& gun = Mount(WeaponType::PlasmaGun);
  Zombie& first = PlaceZombie(4);
  Zombie& second = PlaceZombie(6);
  Zombie& third = PlaceZombie(9);
  RunFrames(1);
  for (Zombie* zombie : {&first, &second, &third}) zombie->hp = 1e5f;
  PlasmaGunController& ball = Launch<PlasmaGunController>(
      "{from: Weapons/PlasmaBall, PlasmaGunController: {hitsUntilDetonation: 1}}", gun, {1.5f, 1.2f});
  RunSeconds(1);
  EXPECT_TRUE(ball.detonated);
  EXPECT_LT(first.hp, 1e5f);
  EXPECT_LT(second.hp, 1e5f);
  EXPECT_EQ(third.hp, 1e5f);
  const Vec2 where = ball.transform().position();
  RunSeconds(0.5f);
  EXPECT_EQ(ball.transform().position(), where);
}

// A drone hunts stone before metal and wood, whatever is nearer.
TEST_F(ProjectilesTest, ADroneHuntsStoneFirst) {
  BaseWeapon& bay = Mount(WeaponType::C4Drone);
  Spawn("{from: World/Blocks/Wood/Square}", {.position = Vec2(5, 0.5f)});
  Spawn("{from: World/Blocks/Metal/Square}", {.position = Vec2(7, 0.5f)});
  Destructible& stone =
      Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(12, 0.5f)}).RequireComponent<Destructible>();
  C4Drone& drone = Launch<C4Drone>("{from: Weapons/C4DroneBomb}", bay, {0, 3});
  RunSeconds(0.7f);
  ASSERT_EQ(drone.state, C4Drone::State::Target);
  EXPECT_EQ(drone.targetDestructible.get(), &stone);
}

// Nothing in reach: the drone keeps by the boulder and blows up when its hunting time is over.
TEST_F(ProjectilesTest, ADroneWithNothingInReachEscortsTheBoulderAndBlowsUpInTime) {
  BaseWeapon& bay = Mount(WeaponType::C4Drone);
  Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(40, 0.5f)});
  C4Drone& drone = Launch<C4Drone>("{from: Weapons/C4DroneBomb}", bay, {0, 3});
  Ref<C4Drone> alive = drone;
  RunSeconds(bay.weaponUpgrade().delay + bay.weaponUpgrade().duration - 0.5f);
  ASSERT_TRUE(alive);
  EXPECT_FALSE(drone.targetDestructible);
  EXPECT_LT(Distance(drone.transform().position(), body().position()), 6);
  RunSeconds(1);
  EXPECT_FALSE(alive);
}

// The ball's arc is off while time stands still, and back when it runs again; the ball waits meanwhile.
TEST_F(ProjectilesTest, APlasmaBallsArcRestsWhileTimeIsStopped) {
  auto& slowMo = Spawn("SlowMoController: {}").RequireComponent<SlowMoController>();
  BaseWeapon& gun = Mount(WeaponType::PlasmaGun);
  PlasmaGunController& ball = Launch<PlasmaGunController>("{from: Weapons/PlasmaBall}", gun, {1.5f, 30});
  RunFrames(2);
  LineLaser& arc = ball.node().Find("Arc")->RequireComponent<LineLaser>();
  ASSERT_TRUE(arc.isOn());
  slowMo.StopTime();
  const Vec2 where = ball.transform().position();
  RunSeconds(0.5f);
  EXPECT_FALSE(arc.isOn());
  EXPECT_EQ(ball.transform().position(), where);
  slowMo.ResumeTime(true);
  RunFrames(2);
  EXPECT_TRUE(arc.isOn());
  EXPECT_FALSE(ball.detonated);
}

// A ball in flight when its gun goes still hits with the numbers it was fired with.
TEST_F(ProjectilesTest, APlasmaBallOutlivesItsGunAndStillHits) {
  BaseWeapon& gun = Mount(WeaponType::PlasmaGun);
  const float damage = gun.weaponUpgrade().damage;
  Zombie& zombie = PlaceZombie(7);
  RunFrames(1);
  zombie.hp = 1e5f;
  Launch<PlasmaGunController>("{from: Weapons/PlasmaBall}", gun, {1.5f, 1.2f});
  Destroy(gun.node());
  RunSeconds(1);
  EXPECT_LT(zombie.hp, 1e5f);
  EXPECT_GT(zombie.hp, 1e5f - damage - 1);
}

// A drone in the air when its bay goes finishes its flight with the numbers it was launched with.
TEST_F(ProjectilesTest, ADroneOutlivesItsBayAndStillBlowsUpInTime) {
  BaseWeapon& bay = Mount(WeaponType::C4Drone);
  const float lifetime = bay.weaponUpgrade().delay + bay.weaponUpgrade().duration;
  Ref<C4Drone> drone = Launch<C4Drone>("{from: Weapons/C4DroneBomb}", bay, {0, 3});
  RunSeconds(0.3f);
  Destroy(bay.node());
  RunSeconds(lifetime - 0.8f);
  ASSERT_TRUE(drone);
  EXPECT_EQ(drone->state, C4Drone::State::Target);
  RunSeconds(1);
  EXPECT_FALSE(drone);
}

}  // namespace
}  // namespace sv
