#include "engine/ui/canvas_scaler.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
  fields("designSize", _designSize);
  fields("match", _match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / _designSize;
  if (!_match) return std::min(ratio.x, ratio.y);
  // Blended as powers, so that twice the width and half the height cancel out at 0.5.
  return std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match);
}

}  // namespace sv
