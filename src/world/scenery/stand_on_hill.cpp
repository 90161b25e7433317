/*
 * Casts a ray down onto the hill's layer late in the frame and moves its object to the height of
 * the hit, leaving x alone.
 */
#include "world/scenery/stand_on_hill.h"

#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(StandOnHill);

void StandOnHill::Describe(Fields& fields) { fields("reach", reach); }

void StandOnHill::LateUpdate() {
  const Vec2 at = transform().position();
  const std::optional<Hit> hit =
      Physics::Raycast(at + Vec2(0, reach), Vec2(0, -1), UNLIMITED, LayerMask(Layer::Named("Hill")));
  if (hit) transform().SetPosition({at.x, hit->point.y});
}

}  // namespace sv
