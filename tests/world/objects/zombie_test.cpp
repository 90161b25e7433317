/*
 * Spawns zombies on level ground and checks how they take hits, die, cling to things and take
 * their colour. A zombie is a set of separate bodies, so tests that move one set the velocity of
 * each part. Kills are read from the level controller's tally, which must rise once however often
 * a dead zombie is hit.
 */
#include "engine/physics/joints/distance_joint.h"
#include "engine/render/sprite_renderer.h"
#include "world/enemies/health_bar.h"
#include "world_fixture.h"

namespace sv {
namespace {

using ZombieTest = WorldFixture;

TEST_F(ZombieTest, StandsUntilHitThenDiesAtZeroAndPaysOnce) {
  Zombie& zombie = SpawnZombie({0, 0.66f});
  RunSeconds(3);
  EXPECT_NEAR(zombie.transform().position().y, 0.66, 0.1);
  EXPECT_NEAR(DeltaAngle(0, zombie.rb()->rotation()), 0, 12);

  // Damage equal to the remaining hp is enough to kill. The later hit, the repeated kill and the
  // null zombie must all leave the tally at 1.
  zombie.TakeDamage(zombie.hp, false);
  EXPECT_TRUE(zombie.IsDead());
  EXPECT_EQ(levels().killedZombies, 1);
  zombie.TakeDamage(100, true);
  Zombie::KillZombie(&zombie, {0, 0});
  Zombie::KillZombie(nullptr, {0, 0});
  EXPECT_EQ(levels().killedZombies, 1);
  // The limbs fly apart and keep to the hill.
  for (const Ref<Body>& part : zombie.bodyparts()) EXPECT_EQ(part->node().layer(), Layer::Named("HillOnly"));
}

TEST_F(ZombieTest, AHitFlashesOnceAndAnInvincibleZombieIgnoresIt) {
  Zombie& zombie = SpawnZombie({0, 0.66f});
  RunFrames(2);
  auto* torso = zombie.node().Find("z_body")->GetComponent<SpriteRenderer>();

  zombie.invincibility = 1;
  zombie.TakeDamage(5, true);
  EXPECT_EQ(zombie.hp, zombie.maxHp);
  EXPECT_EQ(torso->flash(), Color::Clear());

  zombie.invincibility = 0;
  zombie.TakeDamage(5, true);
  EXPECT_EQ(zombie.hp, zombie.maxHp - 5);
  EXPECT_EQ(torso->flash(), zombie.hitColor);
  EXPECT_FLOAT_EQ(zombie.hitTimer, 0.05f);
  RunFrames(5);
  EXPECT_EQ(torso->flash(), Color::Clear());
  // The first hit that it survived brought out its health bar.
  EXPECT_EQ(Scenes::FindAll<ZombieHPBar>().size(), 1u);
}

TEST_F(ZombieTest, ATieredHitFollowsTheDamageRule) {
  levels().selectedLevelNumber = 5;
  Zombie& zombie = SpawnZombie({0, 0.66f});
  RunFrames(2);
  // Tier 3 on level 5 lacks two levels, so 10 becomes 7 and then 4.9.
  zombie.TakeDamage(10, 3, false);
  EXPECT_NEAR(zombie.hp, zombie.maxHp - 4.9f, 1e-4);
}

TEST_F(ZombieTest, AReleasedZombieCannotClingAgainForHalfASecond) {
  Zombie& zombie = SpawnZombie({0, 0.66f});
  RunFrames(2);
  EXPECT_TRUE(zombie.SetConnected(true));
  EXPECT_TRUE(zombie.node().Find("z_head")->GetComponent<Collider>()->isTrigger());
  // The result is the state after the call, so letting go returns false just as a refusal does.
  EXPECT_FALSE(zombie.SetConnected(false));
  EXPECT_FALSE(zombie.SetConnected(true));
  RunSeconds(0.3);
  EXPECT_FALSE(zombie.SetConnected(true));
  // The total is now 0.55 seconds since the release. The refused tries in between must not restart
  // the half second, or this one would fail too.
  RunSeconds(0.25);
  EXPECT_TRUE(zombie.SetConnected(true));
}

TEST_F(ZombieTest, AClingingZombieChainsTheOnesItTouchesButNoneThatRefuse) {
  Zombie& first = SpawnZombie({0, 0.66f});
  Zombie& second = SpawnZombie({3, 0.66f});
  Zombie& third = SpawnZombie({6, 0.66f});
  RunFrames(2);
  first.SetConnected(true);
  for (const Ref<Body>& part : first.bodyparts()) part->SetVelocity({10, 0});
  // At 10 m/s the 3 m gap takes about 0.3 seconds, which leaves time for contact.
  RunSeconds(0.8);
  EXPECT_TRUE(second.connected);
  EXPECT_FALSE(second.node().GetComponentsInChildren<DistanceJoint>().empty());

  // One in its lock-out refuses, and gets no chain.
  third.SetConnected(true);
  third.SetConnected(false);
  for (const Ref<Body>& part : second.bodyparts()) part->SetVelocity({15, 0});
  // Kept below half a second so that the third is still locked out when it is touched.
  RunSeconds(0.3);
  // The third has been pushed from x = 6, which shows that contact took place and was refused
  // rather than missed.
  EXPECT_GT(third.rb()->position().x, 6.2);
  EXPECT_FALSE(third.connected);
  EXPECT_TRUE(third.node().GetComponentsInChildren<DistanceJoint>().empty());
}

TEST_F(ZombieTest, TheTorsoTakesTheThemeColourInACycleOfFive) {
  struct Case {
    int theme;
    Color colour;
  };
  // Theme 6 gives the same white as theme 1, since the cycle starts again after five.
  for (const Case& c :
       {Case{1, {1, 1, 1, 1}}, Case{5, {1, 0, 0.4f, 1}}, Case{6, {1, 1, 1, 1}}, Case{3, {1, 0.3f, 0, 1}}}) {
    GameLevel level = levels().mainLevelSet().levels.at(0);
    level.spawns.at(0).themeNumber = c.theme;
    levels().selectedGameLevel = &level;
    Zombie& zombie = SpawnZombie({0, 0.66f});
    RunFrames(1);
    EXPECT_EQ(zombie.baseColor, c.colour) << c.theme;
    EXPECT_EQ(zombie.node().Find("z_body")->GetComponent<SpriteRenderer>()->color(), c.colour);
    // The controller holds a pointer to this loop's local level, so it is cleared before the level
    // goes out of scope.
    levels().selectedGameLevel = nullptr;
    Destroy(*zombie.node().parent());
    RunFrames(1);
  }
}

}  // namespace
}  // namespace sv
