#pragma once

#include <string>

namespace sv {

/// Why a run ended.
enum class DeathCondition {
  None,
  Cleared,
  OutOfFuel,
  Explode,
  InsufficientDestruction,
  InsufficientKills,
  MissedCargoDrops,
  FailedBossKill,
  Avalanche,
  InsufficientCoins,
};

namespace DeathConditionExtention {

std::string GetAnalyticsString(DeathCondition condition);

}  // namespace DeathConditionExtention

}  // namespace sv
