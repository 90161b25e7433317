#pragma once

#include "garage/model/machine_stat_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

/// The row of a machine stat that the player has upgraded to. Throws when the stat has no template.
inline MachineStatVariable::UpgradeLevel StatRow(MachineStatType type) {
  const auto stat = WeaponController::GetMachineStat(type);
  if (!stat) throw std::runtime_error("a machine stat has no template");
  return stat->currentUpgradeLevel();
}

}  // namespace sv
