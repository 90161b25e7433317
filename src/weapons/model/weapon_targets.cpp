/*
 * Collects the living targets for weapons, from the level controller if there is one and otherwise
 * by searching the scene.
 */
#include "weapons/model/weapon_targets.h"

#include "engine/prelude.h"
#include "run/level_controller.h"
#include "world/objects/destructible.h"
#include "world/objects/zombie.h"

namespace sv {
namespace {

template <class T>
std::vector<T*> LivingInScene() {
  std::vector<T*> living;
  for (T* target : Scenes::FindAll<T>()) {
    // A target must be both alive and active in the hierarchy to count.
    if (!target->IsDead() && target->node().activeInHierarchy()) living.push_back(target);
  }
  return living;
}

}  // namespace

std::vector<Zombie*> LivingZombies() {
  // The radius is `UNLIMITED`, so the default centre leaves no target out.
  if (LevelController* level = LevelController::instance()) return level->GetZombiesInRadius({}, UNLIMITED);
  return LivingInScene<Zombie>();
}

std::vector<Destructible*> LivingBlocks() {
  if (LevelController* level = LevelController::instance()) return level->GetDestructiblesInRadius({}, UNLIMITED);
  return LivingInScene<Destructible>();
}

}  // namespace sv
