// The boss drone of a boss level and the rival boulder of a race.

#include "engine/animation/animator.h"
#include "run/course/level_manager.h"
#include "world/boulder/boulder.h"
#include "world/enemies/drone_boss.h"
#include "world/enemies/enemy_boulder_pusher.h"
#include "world/enemies/enemy_spawn_point.h"
#include "world_fixture.h"

namespace sv {
namespace {

using DroneState = DroneBoss::DroneState;

/// A boss level's drone, with a barrier, and the boulder below it.
class BossTest : public WorldFixture {
 protected:
  BossTest() {
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: World/Boulder/Player, position: [0, 1.02]}");
    // The ^ paths tie the level to its drone and the drone to the barrier, both of them nodes in
    // this same text. A test can so reach the boss through the level and see the barrier go when
    // the boss dies.
    Node& root = Spawn(R"(
LevelManager: {goal: Boss, boss: ^Boss/Drone}
children:
  Barrier: {}
  Boss: {from: World/Boss/Drone}
  Boss/Drone: {DroneBoss: {deathWall: ^Barrier}}
)");
    level = root.GetComponent<LevelManager>();
    levels().currentLevelManager = level;
    boss = level->boss;
    // The timeline would move it on; here the test sets the states.
    boss->anim->SetEnabled(false);
    RunFrames(2);
  }

  // Two frames pass before the reading, so that a push given by Hit shows in the boulder's
  // velocity.
  float BoulderVelocityAfterAStep() {
    RunFrames(2);
    return Boulder::Instance()->rigid2d().velocity().x;
  }

  Ref<LevelManager> level;
  Ref<DroneBoss> boss;
};

TEST_F(BossTest, ARamCountsOnlyOverThePlayerAndNotAgainForThreeSeconds) {
  // Followed through the test, hp starts at 3 and stays there in this state, falls to 2 over the
  // player, to 1 once the pause is over, and reaches its end with the third hit that counts.
  boss->SetState(DroneState::DroppingBuildings);
  boss->Hit();
  EXPECT_EQ(boss->hp, 3) << "only while it hovers over the player";

  boss->SetState(DroneState::IdleOverPlayer);
  boss->Hit();
  boss->Hit();
  EXPECT_EQ(boss->hp, 2) << "a second contact of the same step is the same hit";
  EXPECT_GT(BoulderVelocityAfterAStep(), 5) << "the ram throws the boulder on";
  // Together with the two frames run above, this comes to just under 3 s since the hit; the 0.2 s
  // further down go past it.
  RunSeconds(2.9);
  boss->Hit();
  EXPECT_EQ(boss->hp, 2) << "untouchable for 3 s";
  RunSeconds(0.2);
  boss->Hit();
  EXPECT_EQ(boss->hp, 1);
  // The hit that took hp to 1 began a new pause, which has to pass before the last one can count.
  RunSeconds(3.1);
  boss->Hit();
  EXPECT_TRUE(boss->dead);
  EXPECT_EQ(boss->droneState, DroneState::Dying);
  // The barrier is the drone's deathWall, and the boss's death switches it off to open the way.
  EXPECT_FALSE(level->node().Find("Barrier")->activeSelf());

  boss->SetState(DroneState::IdleOverPlayer);
  EXPECT_EQ(boss->droneState, DroneState::Dying) << "dead is final";
}

TEST_F(BossTest, ItMovesToItsStatesPlaceOrTheMiddle) {
  boss->SetState(DroneState::IdleOverPlayer);
  // The drone travels to its place over time, so seconds have to pass before its position is read.
  RunSeconds(4);
  EXPECT_NEAR(boss->droneChild->transform().localPosition().x, -4, 0.1);
  // From -4 it has to come back to the origin of its parent, which serves a state that has no
  // place set.
  boss->SetState(DroneState::HorizontalBeam);
  RunSeconds(5);
  EXPECT_NEAR(Length(boss->droneChild->transform().localPosition()), 0, 0.1) << "no place of its own";
}

TEST_F(BossTest, DropsFallUnderTheLevelWithTheBoulderAndJoinItsBlocks) {
  // Gives the boulder a speed that the dropped block must take over; with the boulder at rest, a
  // block dropped without any would pass too.
  Boulder::Instance()->rigid2d().SetVelocity(Vec2(12, 0));
  boss->DropBuilding();
  // An ASSERT, because back() on an empty list is undefined and the test must not go on to it.
  ASSERT_FALSE(level->globalDestructibles.empty());
  const Destructible& block = *level->globalDestructibles.back();
  EXPECT_EQ(block.node().GetComponentInParent<LevelManager>(), level.get()) << "switched off with the level";
  EXPECT_NEAR(block.node().GetComponent<Body>()->velocity().x, 12, 0.01);
  EXPECT_FALSE(block.node().GetComponent<DamageOnVelocity>()->enabled()) << "the fall breaks nothing";

  // Counted before the second drop, so that the crates show as growth in the same list that holds
  // the building's block.
  const size_t blocks = level->globalDestructibles.size();
  boss->DropZombies();
  EXPECT_GT(level->globalDestructibles.size(), blocks);
  EXPECT_TRUE(Logged("Adding Destructible to list: "));
  // A crate lets its zombie out into the level's list.
  Destructible& crate = *level->globalDestructibles.back();
  crate.TakeDamage(Destructible::MAX_DAMAGE);
  RunFrames(2);
  EXPECT_FALSE(level->globalZombies.empty());
}

/// A rival on flat ground ahead of a player standing at x 0, and its gate at x 50.
class RivalTest : public WorldFixture {
 protected:
  RivalTest() {
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: World/Boulder/Player, position: [0, 1.02]}");
    Spawn("{name: EnemyBoulderGate, position: [50, 0]}");
    rival = Spawn("{from: World/Rival/Boulder, position: [10, 1.3]}").GetComponent<EnemyBoulderPusher>();
    RunFrames(2);
  }

  Ref<EnemyBoulderPusher> rival;
};

TEST_F(RivalTest, ItPushesHarderBehindAndDropsAtOnceAhead) {
  // The modifier works both ways: behind the player the target is 100 + 20 = 120, ahead of him it
  // is 100 - 20 = 80.
  rival->enemyPusherIntensity = 100;
  rival->modifier = 20;
  rival->pusherRb->SetPosition(Vec2(-10, 1.3f));
  rival->pusherRb->SetSpin(0);
  rival->Roll();
  EXPECT_TRUE(rival->behindPlayer);
  EXPECT_FLOAT_EQ(rival->calcEnemyPusherIntensity, 120);
  // The first Roll only starts the climb; 60 more complete it, and the exact 120 shows that it
  // stops at the target without overshooting.
  for (int step = 0; step < 60; ++step) rival->Roll();
  EXPECT_FLOAT_EQ(rival->pusherCurrentIntensity, 120) << "a second's ramp";

  rival->pusherRb->SetPosition(Vec2(10, 1.3f));
  // A single call takes the intensity from 120 to 80: the ramp applies going up, not coming down.
  rival->Roll();
  EXPECT_FALSE(rival->behindPlayer);
  EXPECT_FLOAT_EQ(rival->pusherCurrentIntensity, 80) << "ahead, down at once";
}

TEST_F(RivalTest, ARivalSwitchedOffAndOnAgainGoesOnRolling) {
  rival->enemyPusherIntensity = 100;
  rival->node().SetActive(false);
  RunFrames(2);
  rival->node().SetActive(true);
  // Set to zero after the rival is back on, so any rise must come from updates that run from now
  // on.
  rival->pusherCurrentIntensity = 0;
  RunFrames(5);
  EXPECT_GT(rival->pusherCurrentIntensity, 0) << "back in the update loop once enabled again";
}

TEST_F(RivalTest, ThroughItsGateItEndsARunThatGoesOn) {
  Boulder& player = *Boulder::Instance();
  // The gate is at x 50, so 49 is short of it and 51 is through. CheckGoal is called directly, and
  // no frame runs that could move the rival in between.
  rival->pusherRb->SetPosition(Vec2(49, 1.3f));
  rival->CheckGoal();
  EXPECT_FALSE(player.dead);
  rival->pusherRb->SetPosition(Vec2(51, 1.3f));
  StateController::instance()->SetGameState(StateController::State::GameCompleted);
  rival->CheckGoal();
  EXPECT_FALSE(player.dead) << "after a win it is too late";
  // The rival has not moved since the last check, so the game's state alone makes the difference.
  StateController::instance()->SetGameState(StateController::State::GameRunning);
  rival->CheckGoal();
  EXPECT_TRUE(player.dead) << "it blows up, and the run ends 1.9 s later";
  // That end needs a whole run around it, which this test has not.
  StateController::instance()->SetGameState(StateController::State::MainMenu);
}

TEST_F(RivalTest, ItsSpawnPointThrowsItRollingForward) {
  // Falling at 20 beforehand, it can be rising after one frame only if the throw overcomes that
  // fall.
  rival->pusherRb->SetVelocity(Vec2(0, -20));
  // The rival is handed over before the frame runs, since the spawn point throws it within that
  // frame.
  Spawn("EnemySpawnPoint: {launchForce: 300}").GetComponent<EnemySpawnPoint>()->eBoulder = rival->node();
  RunFrames(1);
  // Rolling forward, towards larger x, is a negative spin.
  EXPECT_LT(rival->pusherRb->spin(), -200);
  EXPECT_GT(rival->pusherRb->velocity().y, 0);
}

}  // namespace
}  // namespace sv
