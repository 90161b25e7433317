#include "economy/rewards/rewards_controller.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(RewardsController);

}  // namespace sv
