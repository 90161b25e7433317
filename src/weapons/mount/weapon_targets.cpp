/*
 * Finds what weapons can aim at. The level controller answers when there is one; otherwise the
 * scene is searched for objects that are alive and active. The results are plain pointers that own
 * nothing, so take them anew rather than keep them across frames in which a target may be
 * destroyed.
 */
#include "weapons/mount/weapon_targets.h"

#include "engine/prelude.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "world/enemies/zombie.h"
#include "world/enemies/zombie_wall.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

// Works for any type with IsDead() and node(). An object can be alive yet switched off, so both
// are checked.
template <class T>
std::vector<T*> LivingInScene() {
  std::vector<T*> living;
  for (T* target : Scenes::FindAll<T>()) {
    if (!target->IsDead() && target->node().activeInHierarchy()) living.push_back(target);
  }
  return living;
}

}  // namespace

std::vector<Zombie*> LivingZombies() {
  if (LevelController* level = LevelController::instance()) return level->GetZombiesInRadius({}, UNLIMITED);
  return LivingInScene<Zombie>();
}

std::vector<Destructible*> LivingBlocks() {
  if (LevelController* level = LevelController::instance()) return level->GetDestructiblesInRadius({}, UNLIMITED);
  return LivingInScene<Destructible>();
}

std::vector<Zombie*> ZombiesInRadius(Vec2 centre, float radius) {
  if (LevelController* level = LevelController::instance()) return level->GetZombiesInRadius(centre, radius);
  std::vector<Zombie*> near = LivingInScene<Zombie>();
  // Squares are compared to spare a root. The edge is outside: with radius 5, a zombie at offset
  // (3, 4) has 25 against 25 and is dropped.
  std::erase_if(near,
                [&](Zombie* zombie) { return SqrLength(zombie->transform().position() - centre) >= radius * radius; });
  return near;
}

std::vector<Destructible*> BlocksInRadius(Vec2 centre, float radius) {
  if (LevelController* level = LevelController::instance()) return level->GetDestructiblesInRadius(centre, radius);
  std::vector<Destructible*> near = LivingInScene<Destructible>();
  // Blocks are measured from BodyPosition(), zombies from their node's position.
  std::erase_if(near,
                [&](Destructible* block) { return SqrLength(block->BodyPosition() - centre) >= radius * radius; });
  return near;
}

std::vector<ZombieWall*> LivingZombieWalls() {
  const LevelController* level = LevelController::instance();
  // A level controller that has no current level yet also falls back to the scene.
  if (!level || !level->currentLevelManager) return LivingInScene<ZombieWall>();
  std::vector<ZombieWall*> walls;
  for (ZombieWall* wall : level->currentLevelManager->GetZombieWallEnumerable()) {
    if (!wall->IsDead() && wall->node().activeInHierarchy()) walls.push_back(wall);
  }
  return walls;
}

}  // namespace sv
