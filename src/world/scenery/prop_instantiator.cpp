/*
 * Registers a component type that takes its behaviour from `InstantiateOnNearby`.
 */
#include "world/scenery/prop_instantiator.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(PropInstantiator);

}  // namespace sv
