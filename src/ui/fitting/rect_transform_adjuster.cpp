/*
 * Adds the chosen entry to the rectangle's present position and size, instead of setting them
 * outright. `Start` applies it once, and each further `UpdateSettings` adds an entry on top of
 * that.
 */
#include "ui/fitting/rect_transform_adjuster.h"

#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"
#include "ui/fitting/aspect.h"

namespace sv {

SV_COMPONENT(RectTransformAdjuster);

void RectTransformAdjuster::RectTransformSetting::Describe(Fields& fields) {
  fields("maxAspect", maxAspect);
  fields("anchoredPositionOffset", anchoredPositionOffset);
  fields("sizeDelta", sizeDelta);
  fields("sizeWidthDelta", sizeWidthDelta);
}

void RectTransformAdjuster::Describe(Fields& fields) { fields("settings", settings); }

auto RectTransformAdjuster::ChooseSetting(float aspect) const -> const AspectRatioSetting* {
  return ChooseForAspect(settings, aspect);
}

void RectTransformAdjuster::SetSetting(const AspectRatioSetting& setting) {
  // `ChooseSetting` hands out entries of `settings` alone, which makes this cast valid.
  const auto& entry = static_cast<const RectTransformSetting&>(setting);
  const float left = entry.sizeWidthDelta.x;
  const float right = entry.sizeWidthDelta.y;
  RectTransform& rect = RectTransform::Ensure(node());
  rect.SetAnchoredPosition(rect.anchoredPosition() + entry.anchoredPositionOffset + Vec2(left - right, 0));
  // The insets affect the width only: with 30 and 10, a width of 400 becomes 360, before
  // `sizeDelta` is counted.
  rect.SetSize(rect.size() + entry.sizeDelta - Vec2(left + right, 0));
  Log::Info("[RectTransformAdjuster] Setting: {}, size {}x{}", entry.maxAspect, rect.width(), rect.height());
}

}  // namespace sv
