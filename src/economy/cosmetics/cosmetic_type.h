#pragma once

#include <string_view>

namespace sv {

enum class CosmeticType { Pilot = 0, Particles = 2 };

namespace CosmeticTypeExtensions {

/// The folder of its sprites or templates; empty for a number that names no type.
constexpr std::string_view GetResourcePath(CosmeticType type) {
  if (type == CosmeticType::Pilot) return "Cosmetics/Pilot/";
  return type == CosmeticType::Particles ? "Cosmetics/Particles/" : "";
}

}  // namespace CosmeticTypeExtensions

}  // namespace sv
