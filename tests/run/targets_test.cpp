/*
 * Asks the level controller which zombies lie within an arc, within a radius or closest to a
 * point. ZombieAt places them by angle and distance around an origin, and each test then works out
 * its query point from a zombie it placed. The answers are compared as pointers, so both the
 * choice and the order count.
 */
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "support/engine_test.h"
#include "world/enemies/zombie.h"

namespace sv {
namespace {

/// Zombies around the origin, in a scene without a level, which lists them in tree order.
class TargetsTest : public EngineTest {
 protected:
  TargetsTest() : levels(Spawn("LevelController: {}").RequireComponent<LevelController>()) {}

  Zombie& ZombieAt(float degrees, float distance) {
    Node& zombie = Spawn("{from: World/Zombies/Shambler}");
    zombie.transform().SetPosition(Direction(degrees) * distance + Origin());
    return *zombie.GetComponentInChildren<Zombie>();
  }

  static Vec2 Origin() { return {0, 100}; }

  LevelController& levels;
};

TEST_F(TargetsTest, AnArcKeepsWhatLiesWithinItsAnglesAndReach) {
  Zombie& at30 = ZombieAt(30, 5);
  Zombie& at45 = ZombieAt(45.5f, 5);
  Zombie& at135 = ZombieAt(134.5f, 5);
  Zombie& farAt90 = ZombieAt(90, 50);
  // Worked back from the Zombie component's own transform, which may sit apart from the spawned
  // root.
  const Vec2 position = at45.transform().position() - Direction(45.5f) * 5.0f;

  // An arc of 90 around straight up runs from 45 to 135 degrees, so both hits are half a degree
  // inside.
  EXPECT_EQ(levels.GetZombiesInAngle(position, Vec2(0, 1), 90, 10), (std::vector<Zombie*>{&at45, &at135}));
  EXPECT_EQ(levels.GetZombiesInAngle(position, Vec2(0, 1), 90, 60).size(), 3u);
  // An arc that wraps past 360 degrees.
  EXPECT_EQ(levels.GetZombiesInAngle(position, 350, 40, 10), (std::vector<Zombie*>{&at30}));
  (void)farAt90;
}

TEST_F(TargetsTest, TheClosestIsTheFirstOfEqualsAndNoneBeyondTheReach) {
  Zombie& first = ZombieAt(0, 4);
  Zombie& second = ZombieAt(180, 4);
  ZombieAt(90, 8);
  const Vec2 position = first.transform().position() - Vec2(4, 0);
  EXPECT_EQ(levels.GetClosestZombie(position), &first);
  // The nearest two are 4 away, outside a reach of 3.
  EXPECT_EQ(levels.GetClosestZombie(position, 3), nullptr);

  first.node().SetActive(false);
  EXPECT_EQ(levels.GetClosestZombie(position), &second) << "an inactive zombie is no target";
  EXPECT_EQ(levels.GetZombiesInRadius(position, 4.5f), (std::vector<Zombie*>{&second}));
}

}  // namespace
}  // namespace sv
