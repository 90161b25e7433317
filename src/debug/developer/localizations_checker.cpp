/*
 * Hands the class to SV_COMPONENT and defines no behaviour.
 */
#include "debug/developer/localizations_checker.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(LocalizationsChecker);

}  // namespace sv
