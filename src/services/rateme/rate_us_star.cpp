/*
 * Passes a star's pointer events to the popup above it in the scene, adding itself so the popup
 * knows which star was touched. The popup decides what is chosen and calls back `SetSprite` to
 * fill or empty the star.
 */
#include "services/rateme/rate_us_star.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "services/rateme/rate_us_popup.h"

namespace sv {

SV_COMPONENT(RateUsStar);

void RateUsStar::Describe(Fields& fields) {
  fields("image", image);
  fields("numStars", numStars);
}

void RateUsStar::Start() {
  RateUsPopup* popup = node().GetComponentInParent<RateUsPopup>();
  // Without a popup the reference stays empty, and each pointer handler skips its call.
  if (!popup) return Log::Error("[RateUsStar] {} lies in no rate-us popup", node().name());
  _rateUsPopup = popup;
}

void RateUsStar::OnPointerDown(const PointerEvent&) {
  if (_rateUsPopup) _rateUsPopup->PointerDownStar(*this);
}

void RateUsStar::OnPointerUp(const PointerEvent&) {
  if (_rateUsPopup) _rateUsPopup->PointerUpStar(*this);
}

void RateUsStar::OnPointerEnter(const PointerEvent&) {
  isPointerIn = true;
  if (_rateUsPopup) _rateUsPopup->PointerEnterStar(*this);
}

void RateUsStar::OnPointerExit(const PointerEvent&) {
  isPointerIn = false;
  if (_rateUsPopup) _rateUsPopup->PointerExitStar(*this);
}

void RateUsStar::SetSprite(const Sprite& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace sv
