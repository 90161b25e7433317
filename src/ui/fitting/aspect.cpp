/*
 * Measures width over height, and swaps the two when they contradict the orientation. An
 * orientation that is neither portrait nor landscape leaves them as they are, unless portrait is
 * forced.
 */
#include "ui/fitting/aspect.h"

#include "engine/base/log.h"
#include "engine/device/display.h"
#include "ui/fitting/canvas_settings.h"

namespace sv {

float MeasureScreenAspect(std::string_view logName) {
  using enum ScreenOrientation;
  const ScreenOrientation orientation = Display::orientation();
  const bool isForced = CanvasSettings::isForcePortrait();
  if (isForced) Log::Info("[{}] Force Portrait", logName);
  const bool isPortrait = isForced || orientation == Portrait || orientation == PortraitUpsideDown;
  const bool isLandscape = !isPortrait && (orientation == LandscapeLeft || orientation == LandscapeRight);

  int a = Display::width();
  int b = Display::height();
  // Forced portrait on a 1920x1080 screen gives 1080 / 1920 = 0.5625.
  if ((isPortrait && a > b) || (isLandscape && a < b)) std::swap(a, b);
  const float aspect = static_cast<float>(a) / static_cast<float>(b);
  Log::Info("[{}] Aspect: {}x{} = {}", logName, a, b, aspect);
  return aspect;
}

}  // namespace sv
