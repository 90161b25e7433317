#pragma once

#include "engine/base/enum_names.h"

namespace sv {

/// The main screens; also known as `UIController::Screen`.
enum class ScreenType { MainGarage = 0, InGame = 1, Result = 2, SagaMap = 3, EventGarage = 6, None = 1000 };

template <>
inline constexpr int FAR_ENUMERATOR<ScreenType> = 1000;

}  // namespace sv
