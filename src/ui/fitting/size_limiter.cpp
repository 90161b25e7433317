/*
 * Sets a floor for the width whenever `Fit` runs: with a `minWidth` of 300, 250 becomes 300 and
 * 400 stays.
 */
#include "ui/fitting/size_limiter.h"

#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

namespace sv {

SV_COMPONENT(SizeLimiter);

void SizeLimiter::Describe(Fields& fields) {
  fields("minWidth", minWidth);
  LayoutUpdater::Describe(fields);
}

void SizeLimiter::UpdateLayout() {
  RectTransform& rect = RectTransform::Ensure(node());
  if (rect.width() < minWidth) rect.SetWidth(minWidth);
}

}  // namespace sv
