/*
 * Looks for a block on the node of the entering collider's body, so a collider on a child node
 * still finds it, and otherwise for the zombie owning that part.
 */
#include "world/objects/activation_trigger.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(ActivationTrigger);

void ActivationTrigger::OnEntered(Collider& other) {
  const Node& entered = other.body() ? other.body()->node() : other.node();
  if (auto* destructible = entered.GetComponent<Destructible>()) return destructible->ActivateBuildingGroup();
  if (Zombie* zombie = Zombie::FindParentZombie(other.node())) zombie->ActivateBuildingGroup();
}

}  // namespace sv
