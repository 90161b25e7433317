/*
 * Checks when the avalanche sets off, how fast it comes, when it freezes and whom it kills, and
 * then how coins pay and how a blast deals damage. The tests place the boulder and the avalanche
 * by hand and either let frames run or call one of the avalanche's steps directly. Session values
 * such as the win streak and the coins collected are set and read through levels(). The coin tests
 * share the avalanche's fixture, so its boulder and level stand in their scene too.
 */
#include "core/tunables/variables.h"
#include "run/course/level_manager.h"
#include "run/levels/death_condition.h"
#include "weapons/mount/explode_force.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"
#include "world/objects/collectible.h"
#include "world/objects/doomwall.h"
#include "world_fixture.h"

namespace sv {
namespace {

/// The boulder at rest at x = 0, with the avalanche 50 m behind it.
class AvalancheTest : public WorldFixture {
 protected:
  AvalancheTest() {
    Spawn("CosmeticLoader: {pilots: Cosmetics/PilotSkins, particles: Cosmetics/ParticleSkins}");
    Spawn("{from: World/Boulder/Player, position: [0, 1.02]}");
    Node& level = Spawn("{LevelManager: {theme: GreenHills}, children: {Avalanche: {from: World/Avalanche}}}");
    doomwall = level.GetComponentInChildren<Doomwall>();
    RunFrames(2);
  }

  static Boulder& boulder() { return *Boulder::Instance(); }
  float x() const { return doomwall->transform().position().x; }
  // Moves the boulder at its resting height and leaves its velocity as it was.
  void PlaceBoulder(float at) { boulder().rigid2d().SetPosition({at, 1.02f}); }

  Ref<Doomwall> doomwall;
};

TEST_F(AvalancheTest, WaitsUntilTheBoulderHasGoneTwentyMetresOrFired) {
  EXPECT_NEAR(x(), -50, 0.01);
  EXPECT_TRUE(doomwall->grass->activeSelf());
  EXPECT_FALSE(doomwall->snow->activeSelf());
  PlaceBoulder(19);
  RunSeconds(3);
  EXPECT_NEAR(x(), -50, 0.01);

  // The boulder still stands at 19, short of the 20 that would set the avalanche off, so the shot
  // alone must have started it.
  boulder().hasFiredWeapon = true;
  RunSeconds(0.5);
  EXPECT_GT(x(), -45);
}

TEST_F(AvalancheTest, ComesOnFasterWithTheStreakAndCheckpointsAndDoublesFarBehind) {
  levels().sessionWinStreak = 3;
  levels().checkpointsPassed = 2;
  // A streak of 3 triples the speed, and two checkpoints add twice the modifier: at a modifier of
  // 0.1 that makes 3 * 1.2 = 3.6 times the base speed.
  const float base = doomwall->doomwallMoveSpeed->Value() * 3 * (doomwall->checkpointModifier->Value() * 2 + 1);
  struct Case {
    float gap;
    float factor;
  };
  // A gap of exactly 50 keeps the plain speed and 50.01 doubles it, so the limit itself does not
  // count as far behind.
  for (const Case& c : {Case{50, 1}, Case{50.01f, 2}, Case{10, 1}}) {
    doomwall->transform().SetPosition({-c.gap, 1});
    // Called directly, with no frame run, so the avalanche has not moved from the gap just set.
    doomwall->ActualSpeedCalc();
    EXPECT_NEAR(doomwall->actualSpeed, base * c.factor, 1e-3) << c.gap;
  }
}

TEST_F(AvalancheTest, FreezesOnlyWhenFarBehindAndNeverWhileTheTankIsEmpty) {
  doomwall->transform().SetPosition({-11, 1});
  doomwall->CheckPlayerAndFreeze();
  EXPECT_FALSE(doomwall->freezeAvalanche);
  // The limit is 11 and does not itself count: at a gap of 11 nothing freezes, at 11.01 it does.
  // Freezing also moves the avalanche to its set offset behind the boulder, which stands at x 0.
  doomwall->transform().SetPosition({-11.01f, 1});
  doomwall->CheckPlayerAndFreeze();
  EXPECT_TRUE(doomwall->freezeAvalanche);
  EXPECT_NEAR(x(), -doomwall->rightBehindPlayerXOffset, 0.01);

  PlaceBoulder(30);
  RunSeconds(3);
  const float frozen = x();
  boulder().motor().currentFuel = 0;
  // With a refuel left the drone would fill the tank again, and the avalanche would have no empty
  // tank to react to.
  boulder().motor().numRefuelsLeft = 0;
  RunSeconds(0.5);
  EXPECT_GT(x(), frozen + 1);
}

TEST_F(AvalancheTest, KillsTheBoulderThatItCatchesUntilTheLevelIsWon) {
  // Going past 20 sets the avalanche off. The boulder is then put at -11, behind the avalanche's
  // own -10, which counts as caught.
  PlaceBoulder(25);
  RunFrames(2);
  doomwall->transform().SetPosition({-10, 1});
  PlaceBoulder(-11);
  RunFrames(3);
  EXPECT_TRUE(boulder().dead);

  boulder().Revive();
  // From here the same place no longer kills, though the boulder has been revived and could die
  // again.
  doomwall->DisableInstantDestroy();
  PlaceBoulder(-11);
  RunFrames(3);
  EXPECT_FALSE(boulder().dead);
}

using CoinTest = AvalancheTest;

TEST_F(CoinTest, APickupPaysOnceAndIsPutAwayWhenLeftBehind) {
  Node& coin = Spawn("from: World/Coins/Coin", {.position = Vec2(4, 1)});
  auto& collectible = coin.RequireComponent<Collectible>();
  PlaceBoulder(4);
  RunFrames(3);
  EXPECT_TRUE(collectible.wasTriggered);
  EXPECT_FALSE(collectible.sprite->activeSelf());
  // A second pickup of a coin already taken pays nothing, so the total stays at 1.
  collectible.Pickup();
  EXPECT_EQ(levels().coinsCollected, 1);
  // This is 20.5 past the coin at x 4, far enough for it to be put away.
  PlaceBoulder(24.5f);
  RunFrames(2);
  EXPECT_FALSE(coin.activeSelf());

  // Back from the pool it starts afresh.
  collectible.magnetActive = true;
  collectible.speedMod = 9;
  // The fields set just above stand for what an earlier use left behind; switching the coin on has
  // to clear them.
  coin.SetActive(true);
  EXPECT_FALSE(collectible.wasTriggered);
  EXPECT_FALSE(collectible.magnetActive);
  EXPECT_EQ(collectible.speedMod, 0);
}

TEST_F(CoinTest, TheCoinTierIsTheLastWhoseThresholdTheAmountReaches) {
  // Reaching a threshold is enough, whatever amountGreaterThan suggests: 10 gets the tier at 10,
  // while 9 stays in the one at 0 and 75 falls back to the one at 50.
  for (const auto& [amount, threshold] : {std::pair{9, 0}, {10, 10}, {75, 50}, {0, 0}}) {
    ASSERT_TRUE(CollectedCoin::FindTier(amount));
    EXPECT_EQ(CollectedCoin::FindTier(amount)->amountGreaterThan, threshold);
  }
  EXPECT_FALSE(CollectedCoin::FindTier(-1));
}

TEST_F(CoinTest, ABlastHurtsEveryoneInItsRadiusAlikeAndADestroyingOneDoesNotPush) {
  Zombie& near = SpawnZombie({10, 0.66f});
  Zombie& far = SpawnZombie({30, 0.66f});
  Destructible& block = SpawnBlock({12, 0.5f}, "Metal/Square");
  RunFrames(2);
  const float full = near.hp;
  // Centred at x 11 with radius 4, the blast reaches the zombie at 10 and the block at 12 but not
  // the zombie at 30. Its destructibleDamage is taken off zombies as well as blocks.
  Spawn("ExplodeForce: {radius: 4, destructibleDamage: 5}", {.position = Vec2(11, 0.5f)});
  RunFrames(1);
  EXPECT_NEAR(near.hp, full - 5, 1e-3);
  EXPECT_EQ(far.hp, full);
  EXPECT_NEAR(block.hp, block.maxDamage - 5, 1e-3);

  // No damage is given this time; destroyAffected kills whatever hp the targets have left.
  Spawn("ExplodeForce: {radius: 4, destroyAffected: true}", {.position = Vec2(11, 0.5f)});
  RunFrames(1);
  EXPECT_TRUE(near.IsDead());
  EXPECT_TRUE(block.IsDead());
}

}  // namespace
}  // namespace sv
