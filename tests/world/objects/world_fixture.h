/*
 * Builds the world that most tests of blocks, zombies and pickups start from, and offers short
 * ways to spawn content into it. The constructor marks the tutorial as done, puts the game in its
 * running state, and then adds the level controller and the ground.
 */
#pragma once

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "support/engine_test.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

/// A run under way on level ground at y = 0, with a level controller and its coin tiers, and no boulder.
class WorldFixture : public EngineTest {
 protected:
  WorldFixture() {
    StateController::SetTutorialState(StateController::TutorialState::Done);
    Spawn("StateController: {enabled: false, gameState: GameRunning}");
    Spawn(R"(LevelController:
  levelSetTemplate: LevelSets/MainLevelSet
  eventSetTemplate: LevelSets/EventLevelSet
  collectedCoinSprites:
    - {amountGreaterThan: 0, coinSprite: [world/pickups/coin_1]}
    - {amountGreaterThan: 10, coinSprite: [world/pickups/coin_2]}
    - {amountGreaterThan: 50, coinSprite: [world/pickups/coin_3]})");
    // The ground ends at 500 on either side, so anything placed beyond that has nothing to land
    // on.
    Spawn("{from: World/Ground, GroundMesh: {points: [[-500, 0], [500, 0]]}}");
  }

  // Valid once the constructor has spawned the controller; the instance is dereferenced unchecked.
  static LevelController& levels() { return *LevelController::instance(); }

  Zombie& SpawnZombie(Vec2 at, std::string_view kind = "Shambler") {
    // The zombie is searched for below the root, so destroying the returned node alone can leave
    // its root behind.
    Node& root = Spawn(fmt::format("{{from: World/Zombies/{}}}", kind), {.position = at});
    return *root.GetComponentInChildren<Zombie>();
  }

  Destructible& SpawnBlock(Vec2 at, std::string_view kind = "Crate") {
    return Spawn(fmt::format("{{from: World/Blocks/{}}}", kind), {.position = at}).RequireComponent<Destructible>();
  }
};

}  // namespace sv
