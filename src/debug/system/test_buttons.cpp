/*
 * Two debug buttons for provoking rare situations: an uncaught exception and a forced portrait
 * layout.
 */
#include "debug/system/test_buttons.h"

#include <stdexcept>

#include "debug/cheats/progress_cheats.h"
#include "engine/device/display.h"
#include "engine/prelude.h"
#include "ui/fitting/canvas_settings.h"

namespace sv {

SV_COMPONENT(ForceExceptionButton);
SV_COMPONENT(ForcePortraitButton);

// No click sound: the error is the whole point.
void ForceExceptionButton::OnClick() { throw std::runtime_error(std::string(MESSAGE)); }

void ForcePortraitButton::OnClick() {
  BaseButton::OnClick();
  Display::SetOrientation(ScreenOrientation::Portrait);
  CanvasSettings::SetForcePortrait(true);
  // Comes last, so that the reloaded scene is built with the orientation and the portrait flag
  // already set.
  ReloadGameplayScene("ForcePortraitButton");
}

}  // namespace sv
