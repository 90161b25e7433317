#pragma once

#include "engine/base/enum_names.h"

namespace sv {

/// The pages of the garage. Also known as `GarageTabController::TabScreen`.
enum class GarageTabScreen {
  Weapons = 0,
  CosmeticsPilot = 1,
  Machine = 2,
  Stats = 3,
  CosmeticsParticles = 4,
  None = 100
};

template <>
inline constexpr int FAR_ENUMERATOR<GarageTabScreen> = 100;

}  // namespace sv
