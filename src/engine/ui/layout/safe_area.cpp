/*
 * Converts the screen's safe area from pixels to canvas units and sets it as margins, before any
 * layout measures.
 */
#include "engine/ui/layout/safe_area.h"

#include "engine/device/display.h"
#include "engine/ui/canvas.h"

namespace sv {

SV_COMPONENT(SafeArea);

void SafeArea::Prepare() {
  const Canvas* canvas = Canvas::Of(node());
  if (!canvas) return;
  const Vec2 leftBottom = Display::safeArea().min / canvas->scaleFactor();
  const Vec2 rightTop = (Display::size() - Display::safeArea().max) / canvas->scaleFactor();
  // In the order left, top, right, bottom.
  rectTransform().SetMargin({leftBottom.x, rightTop.y, rightTop.x, leftBottom.y});
}

}  // namespace sv
