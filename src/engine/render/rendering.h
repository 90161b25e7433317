#pragma once

#include "engine/base/math.h"

namespace sv {

class DrawList;

/// The picture of the frame. Hand it to a `GlPainter` or an `OffscreenPainter` to see it.
class Rendering {
 public:
  /// Draws the scene as it stands into `drawList`. The engine does so once a frame.
  static void BuildFrame();
  static const DrawList& drawList();

  /// The share of the screen's pixels, across and up, that is really painted. Clamped to 0.1 to 1.
  static Vec2 renderScale();
  static void SetRenderScale(Vec2 scale);

  /// While a cover hides the screen: the window's painter may take its next frame to prepare the graphics driver for
  /// all the art there is, so that no frame that shows waits for the driver to build a shader.
  static void RequestWarmUp();
  /// Whether a warm-up was asked for since the last call.
  static bool TakeWarmUpRequest();
};

}  // namespace sv
