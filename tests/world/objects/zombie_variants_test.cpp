/*
 * Checks the zombie wall together with the avalanche behind the boulder, and the spawner that
 * picks a zombie's kind at random. Hitting the wall tells the avalanche's kill zone about it and
 * can freeze the avalanche, until the wall kicks the boulder back or breaks. The tests move the
 * avalanche by hand to choose the gap, then hit the wall and read the flags on both sides.
 */
#include "core/tunables/variables.h"
#include "run/level_controller.h"
#include "world/boulder/boulder_fixture.h"
#include "world/enemies/zombie.h"
#include "world/enemies/zombie_instantiator.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/doomwall.h"

namespace sv {
namespace {

/// The real boulder at rest at x = 0, the avalanche 50 m behind it, and a zombie wall from the content at x = 4.
class ZombieWallTest : public BoulderFixture {
 protected:
  ZombieWallTest() {
    Node& level = Spawn("{LevelManager: {theme: Snow}, children: {Avalanche: {from: World/Avalanche}}}");
    avalanche = level.GetComponentInChildren<Doomwall>();
    killer = level.GetComponentInChildren<DoomwallInstantDestroy>();
    wall = Spawn("{from: World/Zombies/Wall}", {.position = Vec2(4, 0)}).GetComponent<ZombieWall>();
    RunFrames(2);
  }

  // Positive while the avalanche is behind the boulder.
  float gap() const { return boulder().transform().position().x - avalanche->transform().position().x; }

  Ref<Doomwall> avalanche;
  Ref<DoomwallInstantDestroy> killer;
  Ref<ZombieWall> wall;
};

TEST_F(ZombieWallTest, AHitFreezesTheAvalancheFarBehindUntilTheKickAndTheBreakLetItGo) {
  // With the boulder at x = 0 the gap is 11, too small to freeze the avalanche, yet the hit is
  // still noted. At 30 it is frozen and brought up to its offset behind the boulder.
  avalanche->transform().SetPosition({-11, 1});
  wall->ApplyDamage(1);
  EXPECT_TRUE(killer->didHitZombieWall);
  EXPECT_FALSE(avalanche->freezeAvalanche);
  avalanche->transform().SetPosition({-30, 1});
  wall->ApplyDamage(1);
  EXPECT_TRUE(avalanche->freezeAvalanche);
  EXPECT_NEAR(gap(), avalanche->rightBehindPlayerXOffset, 0.1f);

  // Kicked, the avalanche comes on, and further hits no longer hold it, though a death still counts as the wall's.
  wall->kicked = true;
  // Cleared by hand because the earlier hit left it set, so the next check shows whether a new hit
  // freezes it again.
  avalanche->freezeAvalanche = false;
  avalanche->transform().SetPosition({-30, 1});
  wall->ApplyDamage(1);
  EXPECT_FALSE(avalanche->freezeAvalanche);
  EXPECT_TRUE(killer->didHitZombieWall);

  wall->Kill();
  EXPECT_FALSE(killer->didHitZombieWall);
  EXPECT_FALSE(avalanche->freezeAvalanche);
}

TEST_F(ZombieWallTest, KeptAtItTooLongItKicksTheBoulderBackUpTheHill) {
  // Enough hp that the boulder cannot break the wall before the kick timer runs out.
  wall->hp = wall->maxDamage = 1e9f;
  Hold(1);
  RunSeconds(wall->kickTimerMax + 1.2);
  EXPECT_TRUE(wall->kicked);
  EXPECT_LT(body().position().x, 1.5f);
}

TEST_F(ZombieWallTest, AHitAfterAWinTellsTheGoneKillZoneNothing) {
  avalanche->DisableInstantDestroy();
  // After this frame the kill zone is gone, and both the hit and the break must cope without it.
  RunFrames(1);
  wall->ApplyDamage(1);
  wall->Kill();
  RunFrames(1);
  EXPECT_TRUE(wall->IsDead());
}

TEST_F(ZombieWallTest, ItsResetStartsTheKickOverAndAnUnknownHurtSoundPlaysNothing) {
  wall->ApplyDamage(1);
  RunSeconds(0.5);
  EXPECT_LT(wall->kickTimer, wall->kickTimerMax);
  wall->ResetAnimations();
  EXPECT_FALSE(wall->hasBeenDamaged);
  EXPECT_EQ(wall->kickTimer, wall->kickTimerMax);
  // The timer runs down only once the wall has been damaged, so after the reset it must stay at
  // its maximum.
  RunSeconds(0.5);
  EXPECT_EQ(wall->kickTimer, wall->kickTimerMax);
  wall->hurtSounds = {"no_such_sound"};
  wall->PlayHurtSound();
}

/// A spawner from the content under a segment-less parent.
class ZombieSpawnerTest : public BoulderFixture {};

TEST_F(ZombieSpawnerTest, TheStrongKindNeedsARangeAboveThreeAndTheSwitchAndComesOnce) {
  struct Case {
    bool isEnabled;
    int range;
    bool canBeStrong;
  };
  // A range of 3 must never give the strong kind and 4 must be able to. The kind is random, so
  // each case spawns 40 and asks whether any was strong.
  for (const Case& c : {Case{true, 3, false}, Case{true, 1, false}, Case{false, 6, false}, Case{true, 4, true}}) {
    int strong = 0;
    for (int i = 0; i < 40; ++i) {
      auto& spawner = Spawn("{from: World/Zombies/Spawner}").RequireComponent<ZombieInstantiator>();
      spawner.isEnabled = c.isEnabled;
      spawner.maxRandomRange = c.range;
      Node* zombie = spawner.InstantiateObject(nullptr);
      ASSERT_TRUE(zombie);
      // A spawner hands out one zombie, and asking again gives null.
      EXPECT_EQ(spawner.InstantiateObject(nullptr), nullptr);
      if (zombie->GetComponentInChildren<Zombie>()->zombieType == Zombie::ZombieType::Strong) ++strong;
      Destroy(*zombie);
    }
    EXPECT_EQ(strong > 0, c.canBeStrong) << c.range << " " << c.isEnabled;
  }
}

}  // namespace
}  // namespace sv
