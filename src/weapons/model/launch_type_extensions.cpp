#include "weapons/model/launch_type_extensions.h"

#include <stdexcept>
#include <string>

namespace sv {

TextId LaunchTypeExtensions::GetLaunchTypeLocalizationKey(LaunchType launchType) {
  switch (launchType) {
    case LaunchType::OnRelease: return "CONTROL_RELEASE";
    case LaunchType::OnHold: return "CONTROL_HOLD";
    case LaunchType::Auto: return "CONTROL_AUTO";
    case LaunchType::SwipeDown: return "CONTROL_SWIPE";
    // Nothing listens to a swipe right: such a weapon fires from its button alone, so the hint says to tap it.
    case LaunchType::SwipeRight: return "CONTROL_TAP";
    case LaunchType::DoubleTap: return "CONTROL_DOUBLE_TAP";
  }
  throw std::out_of_range("launchType is " + std::to_string(static_cast<int>(launchType)));
}

}  // namespace sv
