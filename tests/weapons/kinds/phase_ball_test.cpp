#include <gtest/gtest.h>

#include "core/controllers/state_controller.h"
#include "engine/audio/audio_source.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/launchers/phase_ball_controller.h"
#include "weapons/kinds/launchers/phase_ball_weapon.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The boulder at rest with the phase ball in its third slot.
class PhaseBallTest : public MountedWeaponFixture {
 protected:
  PhaseBallTest() : weapon(dynamic_cast<PhaseBallWeapon&>(Mount(WeaponType::PhaseBall))) {}

  static void DoubleTap() { boulder().input().EventDoubleTap.Raise(); }
  /// A ball that stands still at `at` for `seconds`.
  PhaseBallController& Place(Vec2 at, float seconds) {
    auto& ball = Launch<PhaseBallController>("{from: Weapons/PhaseBallOrb}", weapon, at);
    ball.Initialize(weapon, seconds, Vec2(0), Vec2(0));
    return ball;
  }

  PhaseBallWeapon& weapon;
};

// A double tap launches the ball for free and flips the button; another within half a second does nothing; the next
// one detonates it, spends the charge, starts the countdown and flips the button back.
TEST_F(PhaseBallTest, TheFirstDoubleTapLaunchesAndALaterOneDetonatesAndPays) {
  auto flips = Count(weapon.EventSkillTransform);
  auto reverts = Count(weapon.EventSkillRevert);
  DoubleTap();
  ASSERT_TRUE(weapon.ballLaunched);
  Ref<PhaseBallController> ball = weapon.currentPhaseBall;
  EXPECT_EQ(*flips, 1);
  EXPECT_EQ(weapon.chargesLeft, 1);
  RunSeconds(0.3);
  DoubleTap();
  EXPECT_TRUE(weapon.ballLaunched);
  EXPECT_FALSE(ball->detonated);
  RunSeconds(0.3);
  ASSERT_TRUE(weapon.canFire());
  DoubleTap();
  EXPECT_TRUE(ball->detonated);
  EXPECT_FALSE(weapon.ballLaunched);
  EXPECT_EQ(weapon.chargesLeft, 0);
  EXPECT_FLOAT_EQ(weapon.cooldownTimeLeft, weapon.weaponUpgrade().cooldown);
  EXPECT_EQ(*reverts, 1);
  DoubleTap();
  EXPECT_FALSE(weapon.ballLaunched);
  RunSeconds(2.1);
  EXPECT_FALSE(ball);
}

// Left alone, the ball detonates when its time is up, and the weapon pays then; the countdown waited meanwhile.
TEST_F(PhaseBallTest, ABallLeftAloneDetonatesWhenItsTimeIsUp) {
  const WeaponUpgradeLevel& row = weapon.weaponUpgrade();
  ASSERT_GT(row.duration, PhaseBallWeapon::MIN_NOFIRE_DURATION);
  weapon.Fire();
  Ref<PhaseBallController> ball = weapon.currentPhaseBall;
  RunSeconds(row.duration - 0.1f);
  EXPECT_FALSE(ball->detonated);
  EXPECT_EQ(weapon.cooldownTimeLeft, 0);
  RunSeconds(0.2f);
  EXPECT_TRUE(ball->detonated);
  EXPECT_FALSE(weapon.ballLaunched);
  EXPECT_EQ(weapon.chargesLeft, 0);
  EXPECT_GT(weapon.cooldownTimeLeft, row.cooldown - 0.2f);
}

// What is inside the field at the detonation takes 99999, whatever its tier; what left it first is spared, and one
// destroyed with its segment meanwhile is passed over.
TEST_F(PhaseBallTest, TheDetonationDestroysWhatIsInsideAndSparesWhatLeft) {
  Zombie& inside = PlaceZombie(20);
  Zombie& gone = PlaceZombie(21);
  Zombie& left = PlaceZombie(22.5f);
  Destructible& stone =
      Spawn("{from: World/Blocks/Stone/Square}", {.position = Vec2(19, 0.5f)}).RequireComponent<Destructible>();
  RunFrames(2);
  auto& ball = Place({20.5f, 1.4f}, 10);
  RunFrames(2);
  ASSERT_EQ(ball.zombies.size(), 3u);
  ASSERT_EQ(ball.destructibles.size(), 1u);
  for (Zombie* zombie : {&inside, &gone, &left}) zombie->hp = 5e4f;
  left.node().parent()->transform().SetPosition({40, 0.74f});
  Destroy(*gone.node().parent());
  RunFrames(2);
  ball.Detonate();
  EXPECT_TRUE(inside.IsDead());
  EXPECT_TRUE(stone.IsDead());
  EXPECT_FALSE(left.IsDead());
  EXPECT_EQ(left.hp, 5e4f);
}

// The ball keeps its speed, gliding down along the hill to its height above it; over a gap it flies on as it was.
TEST_F(PhaseBallTest, ItGlidesAlongTheHillAtItsHeightAndOverAGapFliesStraightOn) {
  const struct {
    float x;
    bool overHill;
  } cases[] = {{10, true}, {600, false}};
  for (const auto& [x, overHill] : cases) {
    auto& ball = Launch<PhaseBallController>("{from: Weapons/PhaseBallOrb}", weapon, {x, 3});
    ball.Initialize(weapon, 10, {6, 0}, Vec2(0));
    RunSeconds(3);
    Body& body = ball.node().RequireComponent<Body>();
    EXPECT_NEAR(body.speed(), 6, 0.05f) << x;
    if (overHill) {
      EXPECT_NEAR(ball.transform().position().y, ball.maxDistanceFromFloor, 0.3f);
    } else {
      EXPECT_FLOAT_EQ(ball.transform().position().y, 3);
    }
    Destroy(ball.node());
  }
}

// A ball whose time ran out while the boulder lay dead is gone by the continue: the weapon then skips the
// detonation, and pays and flips back as it would have.
TEST_F(PhaseBallTest, AfterAContinueTheWeaponSkipsTheDetonationOfABallThatIsGone) {
  auto reverts = Count(weapon.EventSkillRevert);
  weapon.Fire();
  Ref<PhaseBallController> ball = weapon.currentPhaseBall;
  StateController::instance()->gameState = StateController::State::GameOver;
  RunSeconds(weapon.weaponUpgrade().duration + PhaseBallController::REMOVAL_SECONDS + 0.2f);
  EXPECT_FALSE(ball);
  EXPECT_TRUE(weapon.ballLaunched);
  StateController::instance()->gameState = StateController::State::GameRunning;
  weapon.ForceResetCooldown();
  RunSeconds(weapon.weaponUpgrade().duration + 0.1f);
  EXPECT_FALSE(weapon.ballLaunched);
  EXPECT_EQ(*reverts, 1);
  EXPECT_EQ(weapon.chargesLeft, 0);
}

// Unequipped while its ball is out, the weapon stops listening; the ball glides on and sets itself off in its time.
// Paused, it stands still and its hum falls silent.
TEST_F(PhaseBallTest, ABallOutlivesItsWeaponAndStandsStillWhilePaused) {
  weapon.Fire();
  Ref<PhaseBallController> ball = weapon.currentPhaseBall;
  const float duration = weapon.weaponUpgrade().duration;
  Inventory::activeInventory().equippedWeapons().at(2)->UnequipWeapon(true);
  DoubleTap();
  RunSeconds(0.5);
  ASSERT_TRUE(ball);
  const Vec2 at = ball->transform().position();
  Time::SetTimeScale(0);
  RunSeconds(duration);
  EXPECT_EQ(ball->transform().position(), at);
  EXPECT_FALSE(ball->detonated);
  AudioSource& hum = ball->node().RequireComponent<AudioSource>();
  EXPECT_TRUE(hum.mute());
  Time::SetTimeScale(1);
  RunFrames(1);
  EXPECT_FALSE(hum.mute());
  RunSeconds(duration);
  EXPECT_TRUE(ball->detonated);
  RunSeconds(PhaseBallController::REMOVAL_SECONDS);
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace sv
