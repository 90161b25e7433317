#pragma once

#include <string>

#include "economy/booster_type.h"

namespace sv {

/// What a booster is called and what it stands on. An unknown type reads as the damage doubler.
class BoosterTypeExtensions {
 public:
  static bool IsUpgrade(BoosterType type);
  /// `None` for anything but the three stored types.
  static BoosterType GetUpgrade(BoosterType type);
  /// `None` for anything but the six real types.
  static BoosterType GetBase(BoosterType type);
  static std::string GetName(BoosterType type);
  static std::string GetDescription(BoosterType type);
  /// The name in bold, over the description.
  static std::string GetTitleDescription(BoosterType type);
};

}  // namespace sv
