/*
 * Counts a gem label from an old balance to a new one. `TriggerObtainedGems` sets both ends and
 * starts the animation, whose event calls `StartCounting`; `Update` then moves the label each
 * frame.
 */
#include "economy/displays/obtained_gems_popup.h"

#include "core/helpers/number_format.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {
namespace {

ObtainedGemsPopup* current = nullptr;

}  // namespace

SV_COMPONENT(ObtainedGemsPopup);

ObtainedGemsPopup* ObtainedGemsPopup::instance() { return current; }

void ObtainedGemsPopup::Describe(Fields& fields) {
  fields("gemsObtainedCounter", gemsObtainedCounter);
  fields("gemsCounter", gemsCounter);
  fields("animator", _animator);
  fields("lerpSpeed", lerpSpeed);
  fields.Action("StartCounting", [this] { StartCounting(); });
}

void ObtainedGemsPopup::OnCreate() { current = this; }

void ObtainedGemsPopup::OnDestroy() {
  if (current == this) current = nullptr;
}

void ObtainedGemsPopup::TriggerObtainedGems(int currentAmount, int newCurrent, int toAdd) {
  // A count left from an earlier grant stops here, so the label holds the old balance until the
  // animation's event.
  counting = false;
  currentGems = static_cast<float>(currentAmount);
  endGems = static_cast<float>(newCurrent);
  if (gemsObtainedCounter) gemsObtainedCounter->SetText("+" + std::to_string(toAdd));
  if (gemsCounter) gemsCounter->SetText("<sprite=1> " + ToCommaString(RoundToInt(currentGems)));
  if (_animator) {
    _animator->Trigger("gemsobtained");
  } else {
    // Without an animator no event would come, so the count starts at once.
    StartCounting();
  }
}

void ObtainedGemsPopup::Update() {
  if (gemsCounter) gemsCounter->SetText("<sprite=1> " + ToCommaString(RoundToInt(currentGems)));
  if (!counting) return;
  // At speed 4 a 0.025 s frame covers a tenth of the gap: 100 towards 150 gives 105, then 109.5.
  // The clamp keeps a long frame from overshooting.
  currentGems = Lerp(currentGems, endGems, Clamp01(Time::deltaTime() * lerpSpeed));
  // A lerp only closes in: the last whole gem ends it.
  if (std::abs(currentGems - endGems) < 0.5f) currentGems = endGems;
  if (currentGems == endGems) counting = false;
}

}  // namespace sv
