/*
 * Rolls or slams a boulder into zombies and blocks and checks what both sides take from it. The
 * zombie tests hold the throttle until the zombie connects, and then look at the handler's list of
 * clinging zombies, the joints that hold them and the drag they add. The block and slam tests
 * compare hp before and after contact.
 */
#include "engine/physics/joints/distance_joint.h"
#include "run/level_controller.h"
#include "world/boulder/boulder_fixture.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The real boulder, driven at full throttle into what lies ahead of it.
using BoulderMeetsWorldTest = BoulderFixture;

TEST_F(BoulderMeetsWorldTest, AZombieThatItRollsIntoClingsIsChewedAndComesOffDead) {
  Zombie& zombie = *Spawn("from: World/Zombies/Brute", {.position = Vec2(6, 0.74f)}).GetComponentInChildren<Zombie>();
  Hold(1);
  // Stops at the first frame in which the zombie clings, or gives up after 240. The ASSERT that
  // follows ends the test if it never connected, since the later checks would mean nothing.
  for (int frame = 0; frame < 240 && !zombie.connected; ++frame) RunFrames(1);
  ASSERT_TRUE(zombie.connected);
  EXPECT_EQ(boulder().zombieHandler().connectedZombies.size(), 1u);
  EXPECT_FALSE(zombie.node().GetComponentsInChildren<DistanceJoint>().empty());
  // Clinging, it weighs the boulder down.
  EXPECT_GT(boulder().zombieHandler().ComputeAngularDragModifier(), 0);

  // Taken while the zombie clings, so that the loss half a second later is put down to the chewing
  // and not to the first impact.
  const float clingingHp = zombie.hp;
  RunSeconds(0.5);
  EXPECT_LT(zombie.hp, clingingHp);
  RunSeconds(6);
  EXPECT_TRUE(zombie.IsDead());
  // Death has to clear both sides of the bond: the entry in the handler's list and the joints on
  // the zombie.
  EXPECT_TRUE(boulder().zombieHandler().connectedZombies.empty());
  EXPECT_TRUE(zombie.node().GetComponentsInChildren<DistanceJoint>().empty());
}

TEST_F(BoulderMeetsWorldTest, AChallengeMakesClingingZombiesHarderToTurnWithButNotToHaul) {
  Zombie& zombie = *Spawn("from: World/Zombies/Brute", {.position = Vec2(6, 0.74f)}).GetComponentInChildren<Zombie>();
  Hold(1);
  for (int frame = 0; frame < 240 && !zombie.connected; ++frame) RunFrames(1);
  ASSERT_TRUE(zombie.connected);
  BoulderZombieHandler& handler = boulder().zombieHandler();
  // Measured before a level controller exists and with the handler's own multiplier untouched, as
  // the base for the factors below.
  const float turning = handler.ComputeAngularDragModifier(), hauling = handler.ComputeDragModifier();
  // With no drag at all, zero times 1.5 would still be zero, and the last comparison would pass
  // without proving anything.
  ASSERT_GT(hauling, 0);

  auto& levels =
      Spawn("LevelController: {levelSetTemplate: LevelSets/MainLevelSet}").RequireComponent<LevelController>();
  levels.zombieDragMultiplier = 2;
  handler.zombieDragMultiplier = 1.5f;
  // Turning takes both multipliers, 2 * 1.5 = 3, while hauling takes just the handler's 1.5.
  EXPECT_FLOAT_EQ(handler.ComputeAngularDragModifier(), turning * 3);
  EXPECT_FLOAT_EQ(handler.ComputeDragModifier(), hauling * 1.5f);
}

TEST_F(BoulderMeetsWorldTest, AJumpShakesClingingZombiesOffAtItsChance) {
  Zombie& zombie = *Spawn("from: World/Zombies/Brute", {.position = Vec2(6, 0.74f)}).GetComponentInChildren<Zombie>();
  Hold(1);
  for (int frame = 0; frame < 240 && !zombie.connected; ++frame) RunFrames(1);
  ASSERT_TRUE(zombie.connected);
  // The argument is the chance of shaking a zombie off. 0 and 1 are certain outcomes, so the test
  // does not depend on luck.
  boulder().zombieHandler().DisconnectZombies(0);
  EXPECT_TRUE(zombie.connected);
  boulder().zombieHandler().DisconnectZombies(1);
  EXPECT_FALSE(zombie.connected);
  EXPECT_TRUE(boulder().zombieHandler().connectedZombies.empty());
}

TEST_F(BoulderMeetsWorldTest, SteadyPushingWearsAMetalBlockDown) {
  Destructible& block =
      Spawn("from: World/Blocks/Metal/Square", {.position = Vec2(3, 0.5f)}).RequireComponent<Destructible>();
  // The hill's near side is at 4 - 0.5 = 3.5, right behind the block, so the block is pressed
  // against it and not pushed along.
  Spawn("{tag: Hill, layer: Hill, position: [4, 2], BoxCollider: {size: [1, 4]}}");
  Hold(1);
  RunFrames(2);
  // Ends at the first loss of hp, so the checks below see the block after its first touch, with
  // more than four fifths left.
  for (int frame = 0; frame < 120 && block.hp == block.maxDamage; ++frame) RunFrames(1);
  // Each step of contact takes a fiftieth of a second's damage, so the first touch leaves it standing.
  ASSERT_LT(block.hp, block.maxDamage);
  EXPECT_FALSE(block.IsDead());
  EXPECT_GT(block.hp, block.maxDamage * 0.8f);
  RunSeconds(3);
  EXPECT_TRUE(block.IsDead());
}

TEST_F(BoulderMeetsWorldTest, ASlamHurtsAndThrowsWhatLiesAroundWhereItLands) {
  Spawn("LevelController: {levelSetTemplate: LevelSets/MainLevelSet, eventSetTemplate: LevelSets/EventLevelSet}");
  Zombie& zombie =
      *Spawn("from: World/Zombies/Brute", {.position = Vec2(3.5f, 0.74f)}).GetComponentInChildren<Zombie>();
  Zombie& far = *Spawn("from: World/Zombies/Brute", {.position = Vec2(20, 0.74f)}).GetComponentInChildren<Zombie>();
  Destructible& block =
      Spawn("from: World/Blocks/Metal/Square", {.position = Vec2(-3, 0.5f)}).RequireComponent<Destructible>();
  RunFrames(2);
  const float full = zombie.hp;
  body().SetPosition({0, 6});
  // Of the last two numbers, 5 is what the zombie loses and 7 what the block loses. The far zombie
  // at x 20 is out of reach and keeps its hp.
  motor().Slam(800, 6, 5, 7);
  RunSeconds(1);
  EXPECT_FALSE(motor().isSlamming);
  EXPECT_NEAR(zombie.hp, full - 5, 1e-3);
  // It lay at 3.5 and the boulder lands at 0, so a place beyond 4 means that it was thrown away
  // from the landing.
  EXPECT_GT(zombie.rb()->position().x, 4);
  EXPECT_EQ(far.hp, full);
  EXPECT_NEAR(block.hp, block.maxDamage - 7, 1e-3);
}

}  // namespace
}  // namespace sv
