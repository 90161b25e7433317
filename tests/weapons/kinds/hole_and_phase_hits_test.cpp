#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"
#include "weapons/kinds/launchers/phase_ball_controller.h"
#include "weapons/kinds/launchers/phase_ball_weapon.h"
#include "weapons/kinds/launchers/portable_black_hole_controller.h"
#include "weapons/kinds/launchers/portable_black_hole_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// A run of level 1 with a weapon of level 1 alone in the third slot.
class HoleAndPhaseHitsTest : public GameTest, public testing::WithParamInterface<WeaponType> {
 public:
  struct Case {
    WeaponType kind;
    const char* block;
    /// The level whose number the tier rule reads.
    int levelNumber;
    bool powerBall;
    /// What one hit takes from a zombie and from a block; 0 for one destroyed outright.
    float zombieLoss;
    float blockLoss;
  };

 protected:
  void StartRun(WeaponType kind) {
    const std::string inventory = R"({"items": [{"i": 9, "l": 1, "s": 0, "t": 1}, {"i": 9, "l": 1, "s": 1, "t": 1},
        {"i": )" + std::to_string(static_cast<int>(kind)) +
                                  R"(, "l": 1, "s": 2, "t": 1}], "machines": [{"i": "Machine-4slot-Standard",
        "s": [{"i": 0, "p": false}, {"i": 1, "p": false}], "l": 1, "e": true}], "shards": [], "stats": []})";
    LaunchGame({{"INVENTORY", inventory}});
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
  T& Place(const std::string& from, Vec2 offset) {
    const Vec2 at = boulder().transform().position() + Vec2(0, 40) + offset;
    T& target = *Spawn("{from: " + from + "}", {.position = at}).template GetComponentInChildren<T>();
    RunFrames(1);
    target.hp = 1e5f;
    return target;
  }

  /// One hit of the kind on both, as its part would deal it: the hole's core, the ball's detonation with both in its
  /// field, the phase's burst between them.
  void Hit(Zombie& zombie, Destructible& block) {
    Collider& zombieCollider = zombie.node().RequireComponent<Collider>();
    Collider& blockCollider = block.node().RequireComponent<Collider>();
    const Vec2 between = (zombie.transform().position() + block.BodyPosition()) * 0.5f;
    switch (GetParam()) {
      case WeaponType::PortableBlackHole: {
        auto& hole = Spawn("{from: Weapons/BlackHole}", {.position = between + Vec2(0, 20)})
                         .RequireComponent<PortableBlackHoleController>();
        hole.SetLauncher(dynamic_cast<PortableBlackHoleWeapon&>(weapon()));
        auto* eye = hole.node().GetComponentInChildren<PortableBlackHoleEye>(Include::Inactive);
        eye->OnEntered(zombieCollider);
        eye->OnEntered(blockCollider);
        return Destroy(hole.node());
      }
      case WeaponType::PhaseBall: {
        auto& ball = Spawn("{from: Weapons/PhaseBallOrb}", {.position = between + Vec2(0, 20)})
                         .RequireComponent<PhaseBallController>();
        ball.Initialize(dynamic_cast<PhaseBallWeapon&>(weapon()), 10, Vec2(0), Vec2(0));
        ball.OnEntered(zombieCollider);
        ball.OnEntered(blockCollider);
        return ball.Detonate();
      }
      case WeaponType::PhaseEngine:
        Spawn("{from: Weapons/PhaseEngineBurst}", {.position = between});
        return RunFrames(1);
      default: throw std::logic_error("not a kind of these tests");
    }
  }
};

// None of the three reads the material, the tier rule or the power ball: the hole's core destroys, the ball deals
// 99999 and the phase's burst its own small blast. The power ball's cases come first, while it lasts.
const HoleAndPhaseHitsTest::Case CASES[] = {
    {WeaponType::PortableBlackHole, "World/Blocks/Stone/Square", 1, true, 0, 0},
    {WeaponType::PortableBlackHole, "World/Blocks/Metal/Square", 3, false, 0, 0},
    {WeaponType::PhaseBall, "World/Blocks/Stone/Square", 1, true, PhaseBallController::DAMAGE,
     PhaseBallController::DAMAGE},
    {WeaponType::PhaseBall, "World/Blocks/Metal/Square", 3, false, PhaseBallController::DAMAGE,
     PhaseBallController::DAMAGE},
    {WeaponType::PhaseEngine, "World/Blocks/Crate", 1, true, 12, 12},
    {WeaponType::PhaseEngine, "World/Blocks/Metal/Square", 3, false, 12, 12},
};

TEST_P(HoleAndPhaseHitsTest, OneHitTakesWhatItsKindDeals) {
  StartRun(GetParam());
  ASSERT_EQ(weapon().weapon()->type(), GetParam());
  for (const Case& c : CASES) {
    if (c.kind != GetParam()) continue;
    // Every run starts with the power ball, for a few seconds.
    if (!c.powerBall && boulder().isPowerBallActive()) RunSeconds(boulder().powerBallTimeLeft() + 0.1);
    ASSERT_EQ(boulder().isPowerBallActive(), c.powerBall);
    LevelController::instance()->selectedLevelNumber = c.levelNumber;
    // A second and a third hit do what the first did.
    for (int salvo = 1; salvo <= 3; ++salvo) {
      Zombie& zombie = Place<Zombie>("World/Zombies/Brute", {-0.8f, 0});
      Destructible& block = Place<Destructible>(c.block, {0.8f, 0});
      Hit(zombie, block);
      const std::string label = fmt::format("{} at level {}, salvo {}", c.block, c.levelNumber, salvo);
      if (c.zombieLoss > 0) {
        EXPECT_NEAR(1e5f - zombie.hp, c.zombieLoss, 0.05f) << label;
      } else {
        EXPECT_TRUE(zombie.IsDead()) << label;
      }
      if (c.blockLoss > 0) {
        EXPECT_NEAR(1e5f - block.hp, c.blockLoss, 0.05f) << label;
      } else {
        EXPECT_TRUE(block.IsDead()) << label;
      }
      Destroy(*zombie.node().parent());
      Destroy(block.node());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HoleAndPhaseHitsTest,
                         testing::Values(WeaponType::PortableBlackHole, WeaponType::PhaseBall,
                                         WeaponType::PhaseEngine));

}  // namespace
}  // namespace sv
