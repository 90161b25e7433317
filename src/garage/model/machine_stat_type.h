#pragma once

#include <string_view>

namespace sv {

/// The six properties of the boulder that coins improve. Saves hold these numbers.
enum class MachineStatType {
  /// A factor on the boulder's mass.
  MassMultiplier = 0,
  /// A factor on the motor's torque.
  TorqueIntensityMultiplier = 2,
  /// Seconds.
  JumpCooldown = 3,
  CoinMultiplier = 5,
  /// Contact damage to blocks; the secondary value is the damage to zombies that cling on.
  PassiveDamage = 8,
  /// A full tank; the secondary value is the number of refuels.
  Fuel = 10,
};

struct MachineStatTypeExtensions {
  /// Empty for a number that is no stat.
  static std::string_view GetAnalyticsName(MachineStatType type);
};

}  // namespace sv
