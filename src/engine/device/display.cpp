/*
 * Keeps the drawing surface's pixel size, density and safe-area insets in one global record.
 * Layout code can follow resized, which SetSize raises only for a real change and SetSafeInsets on
 * every call. Orientation is not stored but follows from the two sides.
 */
#include "engine/device/display.h"

#include "engine/base/global.h"

namespace sv {
namespace {

struct DisplayState {
  int width = Display::DEFAULT_WIDTH;
  int height = Display::DEFAULT_HEIGHT;
  float dpi = 0;
  Vec2 insetLeftBottom{0};
  Vec2 insetRightTop{0};
  Event<> resized;
};

DisplayState& state() { return Global<DisplayState>(); }

}  // namespace

int Display::width() { return state().width; }
int Display::height() { return state().height; }
float Display::dpi() { return state().dpi; }

ScreenOrientation Display::orientation() {
  return height() > width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

Rect Display::safeArea() { return {state().insetLeftBottom, size() - state().insetRightTop}; }
Event<>& Display::resized() { return state().resized; }

void Display::SetOrientation(ScreenOrientation orientation) {
  using enum ScreenOrientation;
  const bool wantsPortrait = orientation == Portrait || orientation == PortraitUpsideDown;
  const bool wantsLandscape = orientation == LandscapeLeft || orientation == LandscapeRight;
  const bool isPortrait = height() > width();
  // Asked for portrait, 1300x600 becomes 600x1300. A square is left alone, as swapping would
  // change nothing, and so is the screen for Unknown and AutoRotation, which set neither flag.
  if ((wantsPortrait && !isPortrait && width() != height()) || (wantsLandscape && isPortrait)) {
    SetSize(height(), width());
  }
}

void Display::SetSize(int width, int height) {
  const Vec2 before = size();
  // At least 1, so that aspect never divides by zero.
  state().width = std::max(width, 1);
  state().height = std::max(height, 1);
  if (size() != before) resized().Raise();
}

void Display::SetDpi(float dpi) { state().dpi = dpi; }

void Display::SetSafeInsets(Vec2 leftBottom, Vec2 rightTop) {
  state().insetLeftBottom = leftBottom;
  state().insetRightTop = rightTop;
  resized().Raise();
}

}  // namespace sv
