#pragma once

#include "engine/base/math.h"

namespace sv {

/// Measures a finger's way in centimetres, so that a drag is the same on every screen.
class DPIHelper {
 public:
  static constexpr float DRAG_THRESHOLD = 0.5f;

  /// 100 where the device does not say.
  static float GetScreenDPI();
  static float ConvertScreenToCM(float distanceInPixels) { return distanceInPixels / GetScreenDPI() * 2.54f; }
  static bool IsDrag(Vec2 pixelDelta) { return ConvertScreenToCM(Length(pixelDelta)) > DRAG_THRESHOLD; }
};

}  // namespace sv
