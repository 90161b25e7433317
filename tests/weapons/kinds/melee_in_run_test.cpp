#include <gtest/gtest.h>

#include "core/controllers/state_controller.h"
#include "engine/physics/collider.h"
#include "run/level_controller.h"
#include "run/levels/death_condition.h"
#include "run/ui/continue_popup.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"
#include "weapons/kinds/guns/shotgun_damage_cone.h"
#include "weapons/kinds/melee/phase_saber_controller.h"
#include "weapons/kinds/melee/phase_sabers_weapon.h"
#include "weapons/kinds/motors/overdrive_weapon.h"
#include "weapons/kinds/motors/shockwave.h"
#include "weapons/kinds/mounted_weapon_fixture.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_motor.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// A run of level 1 with a weapon of level 1 alone in the third slot, and money for a continue.
class MeleeInRunTest : public GameTest {
 public:
  struct Case {
    WeaponType kind;
    const char* block;
    /// The level whose number the tier rule reads.
    int levelNumber;
    bool powerBall;
    /// Of the row's damage, and of its destructible damage; 0 for a block broken at once.
    float zombieShare;
    float blockShare;
  };

 protected:
  void StartRun(WeaponType kind) {
    const std::string inventory = R"({"items": [{"i": 9, "l": 1, "s": 0, "t": 1}, {"i": 9, "l": 1, "s": 1, "t": 1},
        {"i": )" + std::to_string(static_cast<int>(kind)) +
                                  R"(, "l": 1, "s": 2, "t": 1}], "machines": [{"i": "Machine-4slot-Standard",
        "s": [{"i": 0, "p": false}, {"i": 1, "p": false}], "l": 1, "e": true}], "shards": [], "stats": []})";
    // Played before, so that a death is offered a continue.
    LaunchGame({{"UNLOCKED_LEVELS", std::string("[1]")},
                {"LEVEL_PROGRESS", std::string("[2.5,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]")},
                {"INVENTORY", inventory},
                {"PLAYER_COINS", 5000},
                {"PLAYER_GEMS", 100}});
    for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
    LevelController::instance()->RestartSelectedLevel(0);
    for (int frame = 0; !LevelController::instance() || !LevelController::instance()->hasLevelSpawned; ++frame) {
      if (frame > 600) throw std::runtime_error("the run never starts");
      RunFrames();
    }
    RunSeconds(0.3);
  }

  static Boulder& boulder() { return *Boulder::Instance(); }
  static BaseWeapon& weapon() { return *boulder().weapons().slots().at(2)->baseWeapon(); }

  /// High over the boulder, out of reach of everything but the hit handed to it.
  template <class T>
  T& Place(const std::string& from) {
    const Vec2 at = boulder().transform().position() + Vec2(0, 40);
    T& target = *Spawn("{from: " + from + "}", {.position = at}).template GetComponentInChildren<T>();
    RunFrames(1);
    target.hp = 1e5f;
    return target;
  }

  /// One hit of the kind's part on the collider, handed to it as its trigger would.
  static void Hit(WeaponType kind, Collider& collider) {
    switch (kind) {
      case WeaponType::PhaseSabers: {
        auto* set = boulder().noRotateParent->GetComponentInChildren<PhaseSaberController>();
        if (!set) {
          weapon().Fire();
          set = boulder().noRotateParent->GetComponentInChildren<PhaseSaberController>();
        }
        return set->OnEntered(collider);
      }
      case WeaponType::Shotgun: return boulder().weapons().GetSubWeapon<ShotgunDamageCone>()->OnEntered(collider);
      case WeaponType::Shockwave: {
        weapon().ForceCooldown();
        weapon().Fire();
        return boulder().node().GetComponentInChildren<Shockwave>()->OnEntered(collider);
      }
      default: throw std::logic_error("not a kind of these tests");
    }
  }
};

// The sabers and the shotgun weaken by the tier rule and follow the material and the power ball; the shockwave takes
// the tier rule on zombies alone, and its blocks take its whole damage, whatever they are made of. The power ball's
// cases come first, while it lasts.
constexpr float SABER = 0.02f * PhaseSaberController::DAMAGE_RATE;
const MeleeInRunTest::Case CASES[] = {
    {WeaponType::PhaseSabers, "World/Blocks/Stone/Square", 1, true, SABER, 0},
    {WeaponType::PhaseSabers, "World/Blocks/Stone/Square", 1, false, SABER, SABER},
    {WeaponType::PhaseSabers, "World/Blocks/Metal/Square", 1, false, SABER, SABER * 1.5f},
    {WeaponType::PhaseSabers, "World/Blocks/Metal/Square", 3, false, SABER * 0.49f, SABER * 1.5f * 0.49f},
    {WeaponType::Shotgun, "World/Blocks/Stone/Square", 1, true, 1, 0},
    {WeaponType::Shotgun, "World/Blocks/Crate", 1, false, 1, 1.5f},
    {WeaponType::Shotgun, "World/Blocks/Stone/Square", 2, false, 0.7f, 0.7f},
    {WeaponType::Shockwave, "World/Blocks/Crate", 1, true, 1, 1},
    {WeaponType::Shockwave, "World/Blocks/Metal/Square", 1, false, 1, 1},
    {WeaponType::Shockwave, "World/Blocks/Crate", 3, false, 0.49f, 1},
};

class HitsOfKindTest : public MeleeInRunTest, public testing::WithParamInterface<WeaponType> {};

TEST_P(HitsOfKindTest, OneHitTakesWhatItsKindDeals) {
  StartRun(GetParam());
  ASSERT_TRUE(boulder().weapons().slots().at(2)->baseWeapon());
  ASSERT_EQ(weapon().weapon()->type(), GetParam());
  const WeaponUpgradeLevel& row = weapon().weaponUpgrade();
  for (const Case& c : CASES) {
    if (c.kind != GetParam()) continue;
    // Every run starts with the power ball, for a few seconds.
    if (!c.powerBall && boulder().isPowerBallActive()) RunSeconds(boulder().powerBallTimeLeft() + 0.1);
    ASSERT_EQ(boulder().isPowerBallActive(), c.powerBall);
    LevelController::instance()->selectedLevelNumber = c.levelNumber;
    // A second and a third hit do what the first did.
    for (int salvo = 1; salvo <= 3; ++salvo) {
      Zombie& zombie = Place<Zombie>("World/Zombies/Brute");
      Destructible& block = Place<Destructible>(c.block);
      Hit(c.kind, *zombie.node().GetComponent<Collider>());
      Hit(c.kind, block.node().RequireComponent<Collider>());
      const std::string label = fmt::format("{} at level {}, salvo {}", c.block, c.levelNumber, salvo);
      EXPECT_NEAR(1e5f - zombie.hp, row.damage * c.zombieShare, 0.05f) << label;
      if (c.blockShare > 0) {
        EXPECT_NEAR(1e5f - block.hp, row.destructibleDamage * c.blockShare, 0.05f) << label;
      } else {
        EXPECT_TRUE(block.IsDead()) << label;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitsOfKindTest,
                         testing::Values(WeaponType::PhaseSabers, WeaponType::Shotgun, WeaponType::Shockwave));

class DeathOfKindTest : public MeleeInRunTest, public testing::WithParamInterface<WeaponType> {
 protected:
  /// Lets go of the throttle and fires the button, so that whatever the kind does is under way.
  void Act() {
    BoulderInputController& input = boulder().input();
    input.wasSet = true;
    input.isPushing = true;
    RunFrames(3);
    input.isPushing = false;
    RunFrames(2);
    if (weapon().canFire()) weapon().Fire();
    RunFrames(2);
  }

  static ContinuePopup& popup() { return *UIController::instance()->continuePopup(); }
  static StateController::State state() { return StateController::instance()->gameState; }

  void Die() {
    boulder().SetDead(false, 0, DeathCondition::Avalanche);
    RunFrames(3);
  }

  /// Blades go with the boulder: they hang on it.
  static bool Cutting() {
    return std::ranges::any_of(Scenes::FindAll<PhaseSaberController>(),
                               [](const PhaseSaberController* set) { return set->isActiveAndEnabled(); });
  }
};

// Killed in the middle of it, continued, killed again and declined: it comes back ready, nothing it made cuts on
// while the boulder is gone, and nothing faults.
TEST_P(DeathOfKindTest, ADeathInMidActionContinuedAndDeclinedIsClean) {
  StartRun(GetParam());
  Act();
  Die();
  ASSERT_TRUE(popup().isOpen());
  RunSeconds(1);
  EXPECT_FALSE(Cutting());
  popup().TryContinue();
  RunSeconds(0.5);
  ASSERT_EQ(state(), StateController::State::GameRunning);
  // The drone is sent off by itself as soon as it is ready.
  if (GetParam() != WeaponType::C4Drone) {
    EXPECT_EQ(weapon().chargesLeft, weapon().maxCharges());
    EXPECT_LE(weapon().cooldownTimeLeft, 0);
  }

  Act();
  Die();
  ASSERT_TRUE(popup().isOpen());
  popup().CancelContinue();
  RunSeconds(1);
  EXPECT_EQ(state(), StateController::State::GameOver);
  EXPECT_FALSE(Cutting());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeathOfKindTest, testing::ValuesIn(MountableKinds()),
                         [](const auto& info) { return WeaponTypeName(info.param); });

}  // namespace
}  // namespace sv
