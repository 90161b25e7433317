// What weapons and blasts aim at, and the switching of far objects on and off.

#include "core/helpers/matha.h"
#include "core/tunables/variables.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/building_manager.h"
#include "world/objects/destructible.h"

namespace sv {

namespace {

// A null pointer is simply not a target. CullObjects switches a zombie off through its parent,
// which leaves the zombie's own activeSelf untouched, so the activeInHierarchy test is what drops
// a culled one.
bool IsTargetable(const BoulderDestroyable* target) {
  return target && !target->IsDead() && target->node().activeSelf() && target->node().activeInHierarchy();
}

// These two overloads let Targets measure both kinds with one template; another target type needs
// its own.
Vec2 PositionOf(Zombie& zombie) { return zombie.transform().position(); }
Vec2 PositionOf(Destructible& block) { return block.BodyPosition(); }

/// Every targetable one in the level's order; a scene without a level has them in tree order.
template <class T, class Walk>
std::vector<T*> Targets(const LevelManager* level, Walk (LevelManager::*walk)() const,
                        const std::function<bool(Vec2)>& keep) {
  std::vector<T*> found;
  const auto consider = [&](T* target) {
    // The order matters: IsTargetable rejects null before PositionOf dereferences the pointer.
    if (IsTargetable(target) && keep(PositionOf(*target))) found.push_back(target);
  };
  if (level) {
    for (T* target : (level->*walk)()) consider(target);
  } else {
    for (T* target : Scenes::FindAll<T>()) consider(target);
  }
  return found;
}

// Captures by value, because the returned function outlives these parameters. The edge is outside:
// with radius 5, an offset of (3, 4) gives 25 < 25 and is dropped.
std::function<bool(Vec2)> WithinRadius(Vec2 position, float radius) {
  return [=](Vec2 target) { return SqrLength(target - position) < radius * radius; };
}

// Angles are measured from the positive x axis, in the units of SignedAngle. Unlike WithinRadius
// the edge counts as inside, so a target exactly maxDistance away is kept if its angle fits.
std::function<bool(Vec2)> WithinArc(Vec2 position, float startAngle, float endAngle, float maxDistance) {
  return [=](Vec2 target) {
    const Vec2 offset = target - position;
    return SqrLength(offset) <= maxDistance * maxDistance &&
           Matha::IsBetween(SignedAngle({1, 0}, offset), startAngle, endAngle);
  };
}

}  // namespace

std::vector<Zombie*> LevelController::GetZombiesInRadius(Vec2 position, float radius) {
  return Targets<Zombie>(currentLevelManager.get(), &LevelManager::GetZombieEnumerable, WithinRadius(position, radius));
}

std::vector<Destructible*> LevelController::GetDestructiblesInRadius(Vec2 position, float radius) {
  return Targets<Destructible>(currentLevelManager.get(), &LevelManager::GetDestructiblesEnumerable,
                               WithinRadius(position, radius));
}

std::vector<Zombie*> LevelController::GetZombiesInAngle(Vec2 position, Vec2 forward, float arcAngle,
                                                        float maxDistance) {
  const float centre = SignedAngle({1, 0}, forward);
  // The arc is split evenly about the forward direction: a centre of 90 and an arc of 60 ask for
  // 60 to 120.
  return GetZombiesInAngle(position, centre - arcAngle / 2, centre + arcAngle / 2, maxDistance);
}

std::vector<Zombie*> LevelController::GetZombiesInAngle(Vec2 position, float startAngle, float endAngle,
                                                        float maxDistance) {
  return Targets<Zombie>(currentLevelManager.get(), &LevelManager::GetZombieEnumerable,
                         WithinArc(position, startAngle, endAngle, maxDistance));
}

std::vector<Destructible*> LevelController::GetDestructiblesInAngle(Vec2 position, Vec2 forward, float arcAngle,
                                                                    float maxDistance) {
  const float centre = SignedAngle({1, 0}, forward);
  return GetDestructiblesInAngle(position, centre - arcAngle / 2, centre + arcAngle / 2, maxDistance);
}

std::vector<Destructible*> LevelController::GetDestructiblesInAngle(Vec2 position, float startAngle, float endAngle,
                                                                    float maxDistance) {
  return Targets<Destructible>(currentLevelManager.get(), &LevelManager::GetDestructiblesEnumerable,
                               WithinArc(position, startAngle, endAngle, maxDistance));
}

// Returns null when no targetable zombie is strictly inside maxDistance. The search limit shrinks
// to the best squared distance so far, and of two equally near zombies the earlier in the list
// wins.
Zombie* LevelController::GetClosestZombie(Vec2 position, float maxDistance) {
  Zombie* closest = nullptr;
  float best = maxDistance * maxDistance;
  for (Zombie* zombie : GetZombiesInRadius(position, maxDistance)) {
    const float distance = SqrLength(PositionOf(*zombie) - position);
    if (distance < best || (!closest && distance <= best)) {
      closest = zombie;
      best = distance;
    }
  }
  return closest;
}

void LevelController::KillAndExplodeAllNearbyStructures(Vec2 position, float radius) {
  // The blocks in range are gathered into a separate vector before the first one is damaged, so
  // the damage cannot change which blocks this blast hits.
  for (Destructible* block : GetDestructiblesInRadius(position, radius)) block->ApplyDamage(block->maxDamage);
}

// Does not go through Targets, so IsTargetable is not applied: zombies that are inactive or
// already dead are passed to KillZombie too, provided they have a body and are in range.
void LevelController::KillAndExplodeAllNearbyZombies(Vec2 position, float radius) {
  std::vector<Zombie*> zombies;
  if (currentLevelManager) {
    // Copied into a local list so that the killing loop does not walk the level's own enumeration
    // while KillZombie runs.
    for (Zombie* zombie : currentLevelManager->GetZombieEnumerable()) zombies.push_back(zombie);
  } else {
    zombies = Scenes::FindAll<Zombie>();
  }
  for (Zombie* zombie : zombies) {
    if (zombie->rb() && Distance(PositionOf(*zombie), position) < radius)
      Zombie::KillZombie(zombie, PositionOf(*zombie));
  }
}

void LevelController::CullObjects() {
  const Boulder* boulder = Boulder::Instance();
  // Without a boulder there is no centre to measure from, and without the tunable no reach, so
  // objects keep whatever state they had.
  if (!boulder || !disableZombiesByDistance) return;
  const float reach = disableZombiesByDistance->Value();
  const float reachSquared = reach * reach;
  const Vec2 p = boulder->transform().position();
  // Compares squares to avoid a root. An object exactly at the reach is not far: with a reach of
  // 50, 2500 > 2500 is false and it stays on.
  const auto isFar = [&](Vec2 position) { return SqrLength(position - p) > reachSquared; };
  const LevelManager& level = *currentLevelManager;

  for (BuildingManager* building : level.GetBuildingsEnumerable()) {
    // Buildings are only ever switched on here, never off. One already marked as activated is left
    // alone, and an unset flag counts as not activated.
    if (building->hasBeenActivated.value_or(false)) continue;
    if (!isFar(building->transform().position()) && !building->node().activeSelf()) building->node().SetActive(true);
  }
  for (Destructible* block : level.GetDestructiblesEnumerable()) {
    // Blocks follow the distance both ways, so one that was switched off comes back when the
    // boulder nears.
    block->node().SetActive(!isFar(block->BodyPosition()));
  }
  const Vec2 boulderBody = boulder->rigid2d().position();
  for (Zombie* zombie : level.GetZombieEnumerable()) {
    // The parent is switched rather than the zombie itself, so a zombie without a parent is never
    // culled.
    Node* parent = zombie->node().parent();
    const bool far = isFar(PositionOf(*zombie));
    if (zombie->IsDead()) {
      zombie->DestroyPartsIfTooFar(boulderBody);
      // A dead zombie's parent is only switched off; coming back into reach does not switch it on
      // again, as it does for a living one.
      if (far && parent) parent->SetActive(false);
    } else if (parent) {
      parent->SetActive(!far);
    }
  }
}

}  // namespace sv
