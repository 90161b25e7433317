#pragma once

#include "world/scenery/instantiate_on_nearby.h"

namespace sv {

/// The same for a prop.
class PropInstantiator : public InstantiateOnNearby {};

}  // namespace sv
