/*
 * Replaces a placeholder node with a zombie at the same place and rotation, then hands that zombie
 * to the building around it and to the level segment. The placeholder destroys itself whether or
 * not it had something to place.
 */
#include "world/enemies/zombie_instantiator.h"

#include "engine/prelude.h"
#include "run/course/level_segment.h"
#include "world/enemies/zombie.h"
#include "world/objects/building_manager.h"

namespace sv {

SV_COMPONENT(ZombieInstantiator);

void ZombieInstantiator::Describe(Fields& fields) {
  fields("objectToInstantiate", objectToInstantiate);
  fields("strongZombie", strongZombie);
  fields("isEnabled", isEnabled);
  fields("maxRandomRange", maxRandomRange);
}

void ZombieInstantiator::Validate() {
  if (!objectToInstantiate) throw std::runtime_error("objectToInstantiate is missing");
  if (isEnabled && !strongZombie) throw std::runtime_error("the strong zombie is missing");
  if (isEnabled && maxRandomRange <= STRONG_ROLL) {
    throw std::runtime_error("maxRandomRange must be above 3, or the strong zombie never comes");
  }
}

Node* ZombieInstantiator::InstantiateObject(LevelSegment* segment) {
  if (_hasInstantiated) return nullptr;
  // With the default range of 4 the roll is 0, 1, 2 or 3, so one time in four the strong prefab
  // takes the normal one's place. The test for a range above 0 comes first, so an empty range is
  // not rolled.
  if (isEnabled && maxRandomRange > 0 && Random::Range(0, maxRandomRange) == STRONG_ROLL) {
    objectToInstantiate = strongZombie;
  }
  if (!objectToInstantiate) {
    Log::Error("[ZombieInstantiator] {} has no zombie to place", node().name());
    Destroy(node());
    _hasInstantiated = true;
    return nullptr;
  }
  // The zombie becomes a sibling, not a child, so destroying the placeholder leaves it standing.
  Node& spawned =
      Instantiate(*objectToInstantiate,
                  {.parent = node().parent(), .position = transform().position(), .rotation = transform().rotation()});
  if (Zombie* zombie = spawned.GetComponentInChildren<Zombie>(Include::Inactive)) {
    if (auto* building = node().GetComponentInParent<BuildingManager>()) building->AddZombie(*zombie);
    if (segment) segment->AddZombie(*zombie, true);
  }
  Destroy(node());
  _hasInstantiated = true;
  return &spawned;
}

}  // namespace sv
