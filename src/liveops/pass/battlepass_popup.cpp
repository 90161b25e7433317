#include "liveops/pass/battlepass_popup.h"

namespace sv {

SV_COMPONENT(BattlepassPopup);

}  // namespace sv
