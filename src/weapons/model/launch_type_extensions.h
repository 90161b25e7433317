#pragma once

#include "ui/localization/text_id.h"
#include "weapons/model/weapon_type.h"

namespace sv {

struct LaunchTypeExtensions {
  /// The text under a weapon's button that says how it is set off. Throws `std::out_of_range` outside 0 to 5.
  static TextId GetLaunchTypeLocalizationKey(LaunchType launchType);
};

}  // namespace sv
