#include "liveops/chain/chain_reward_popup.h"

namespace sv {

SV_COMPONENT(ChainRewardPopup);

}  // namespace sv
