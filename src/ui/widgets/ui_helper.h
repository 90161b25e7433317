#pragma once

#include "engine/base/math.h"

namespace sv {

class Camera;
class Canvas;

/// Finds world positions on a canvas.
class UIHelper {
 public:
  static Vec2 ScreenToCanvasPoint(Vec2 screenPoint, const Canvas& canvas);
  /// Where something on the canvas has to be to cover what `worldCamera` sees at `worldPosition`.
  static Vec2 WorldToCanvasPoint(const Camera& worldCamera, Vec2 worldPosition, const Canvas& canvas);
};

}  // namespace sv
