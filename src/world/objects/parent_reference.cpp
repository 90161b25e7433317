/*
 * Registers a component whose one field described here is a link to a zombie.
 */
#include "world/objects/parent_reference.h"

#include "engine/prelude.h"
#include "world/objects/zombie.h"

namespace sv {

SV_COMPONENT(ParentReference);

void ParentReference::Describe(Fields& fields) { fields("parentZombie", parentZombie); }

}  // namespace sv
