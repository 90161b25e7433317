/*
 * Waits until the boulder is near along x, then replaces itself with its object at the same
 * position, rotation and parent.
 */
#include "world/scenery/instantiate_on_nearby.h"

#include <cmath>

#include "core/pool/particle_pool.h"
#include "engine/prelude.h"
#include "run/course/level_segment.h"
#include "world/boulder/boulder.h"
#include "world/objects/collectible.h"

namespace sv {

SV_COMPONENT(InstantiateOnNearby);

void InstantiateOnNearby::Describe(Fields& fields) {
  fields("objectToInstantiate", objectToInstantiate);
  fields("enableDistance", enableDistance);
}

void InstantiateOnNearby::Update() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  // Height does not count. With the limit at 40 and the placeholder at x = 100, it spawns while
  // the boulder is between 60 and 140, both ends excluded.
  if (std::abs(boulder->transform().position().x - transform().position().x) < enableDistance.Value()) Spawn();
}

void InstantiateOnNearby::Spawn() {
  if (!objectToInstantiate) {
    Log::Error("[InstantiateOnNearby] {} has nothing to make", node().path());
  } else if (Node* made = ParticlePool::InstantiateObject(objectToInstantiate, transform().position(),
                                                          transform().rotation(), node().parent())) {
    if (auto* collectible = made->GetComponent<Collectible>()) {
      // The segment is found through the placeholder's own parents, so this has to come before the
      // placeholder is destroyed.
      collectible->Setup(node().GetComponentInParent<LevelSegment>());
    }
  }
  // Goes even when there was nothing to make, which keeps the error from being logged again in
  // each frame.
  Destroy(node());
}

}  // namespace sv
