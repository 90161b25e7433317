/*
 * Lets two door bodies fall by setting their gravity scale to 1, through an action registered by
 * name; an unset door is skipped.
 */
#include "world/objects/hazards/trapdoor.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(Trapdoor);

void Trapdoor::Describe(Fields& fields) {
  fields("doorL", doorL);
  fields("doorR", doorR);
  fields.Action("EnableDoorGravity", [this] { EnableDoorGravity(); });
}

void Trapdoor::EnableDoorGravity() {
  for (const Ref<Body>& door : {doorL, doorR}) {
    if (door) door->SetGravityScale(1);
  }
}

}  // namespace sv
