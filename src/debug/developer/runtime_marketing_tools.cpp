/*
 * Hands the class to SV_COMPONENT and defines no behaviour.
 */
#include "debug/developer/runtime_marketing_tools.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(RuntimeMarketingTools);

}  // namespace sv
