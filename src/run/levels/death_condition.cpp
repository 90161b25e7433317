/*
 * Turns a death condition into its analytics string: two have fixed wording, the rest use their
 * enumerator's name.
 */
#include "run/levels/death_condition.h"

#include "engine/base/enum_names.h"

namespace sv {

std::string DeathConditionExtention::GetAnalyticsString(DeathCondition condition) {
  if (condition == DeathCondition::Explode) return "explosion";
  if (condition == DeathCondition::OutOfFuel) return "fuel_lack";
  return std::string(EnumName(condition));
}

}  // namespace sv
