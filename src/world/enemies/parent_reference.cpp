/*
 * Registers the component and exposes its zombie link, which Zombie::FindParentZombie reads first.
 */
#include "world/enemies/parent_reference.h"

#include "engine/prelude.h"
#include "world/enemies/zombie.h"

namespace sv {

SV_COMPONENT(ParentReference);

void ParentReference::Describe(Fields& fields) { fields("parentZombie", parentZombie); }

}  // namespace sv
