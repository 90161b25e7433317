/*
 * Hands the class to SV_COMPONENT and defines no behaviour.
 */
#include "debug/developer/marketing_tools.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(MarketingTools);

}  // namespace sv
