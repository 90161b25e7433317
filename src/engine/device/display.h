#pragma once

#include "engine/base/event.h"
#include "engine/base/rect.h"

namespace sv {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The surface that the game is drawn on, in pixels from its bottom left.
class Display {
 public:
  static constexpr int DEFAULT_WIDTH = 1300;
  static constexpr int DEFAULT_HEIGHT = 600;

  /// Never less than 1.
  static int width();
  static int height();
  static Vec2 size() { return Vec2(width(), height()); }
  static float aspect() { return size().x / size().y; }
  /// Dots per inch; 0 when the device does not say.
  static float dpi();
  /// `Portrait` while taller than wide, otherwise `LandscapeLeft`.
  static ScreenOrientation orientation();
  /// What notches and rounded corners leave free.
  static Rect safeArea();

  /// The size or the safe area has changed.
  static Event<>& resized();

  /// Turns the screen to portrait or to landscape (either way round) by swapping its sides when they disagree. The
  /// window follows; the next launch starts as ever.
  static void SetOrientation(ScreenOrientation orientation);

  // For the window, the driver and tests.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  /// How far the safe area keeps from the left and bottom edges, and from the right and top ones.
  static void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);
};

}  // namespace sv
