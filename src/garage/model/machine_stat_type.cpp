/*
 * Gives each machine stat its fixed name for analytics.
 */
#include "garage/model/machine_stat_type.h"

namespace sv {

std::string_view MachineStatTypeExtensions::GetAnalyticsName(MachineStatType type) {
  // Leaving out `default` lets compilers warn about a new stat without a name, while an unknown
  // number falls through to the empty result.
  switch (type) {
    case MachineStatType::MassMultiplier: return "mass";
    case MachineStatType::TorqueIntensityMultiplier: return "engines";
    case MachineStatType::JumpCooldown: return "jump_cooldown";
    case MachineStatType::CoinMultiplier: return "coin_fabricator";
    case MachineStatType::PassiveDamage: return "damage";
    case MachineStatType::Fuel: return "fuel";
  }
  return "";
}

}  // namespace sv
