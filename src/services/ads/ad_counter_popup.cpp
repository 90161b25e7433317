/*
 * Animates a progress bar from one count to another and offers a claim when it is full. Show
 * stores both ends as fractions, opens the popup and starts Fill, which moves the bar over time
 * and ends in FinishFill. UpdateShownProgress and AttemptClose can cut the animation short, and
 * they go through FinishFill too, so label, bar and claim button reach the same end state on each
 * path.
 */
#include "services/ads/ad_counter_popup.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(AdCounterPopup);

namespace {

// A maximum of zero or less counts as full, which avoids the division and leads straight to the
// claim.
float Fraction(int count, int max) { return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 1; }

}  // namespace

void AdCounterPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("animationDuration", animationDuration);
  fields("animationDelay", animationDelay);
  fields("gemLoc", _gemLoc);
  fields("progressLabel", _progressLabel);
  fields("description", _description);
  fields("tapAnywhereLabel", _tapAnywhereLabel);
  fields("claimButton", _claimButton);
  fields("fillImage", _fillImage);
  fields("onProgressCompleteParticle", _onProgressCompleteParticle);
  fields("onClaimedParticle", _onClaimedParticle);
  fields.Action("Claim", [this] { Claim(); });
  fields.Action("AttemptClose", [this] { AttemptClose(); });
}

float AdCounterPopup::fill() const { return _fillImage ? _fillImage->fillAmount() : 0; }
bool AdCounterPopup::isClaimShown() const { return _claimButton && _claimButton->activeSelf(); }

void AdCounterPopup::Show(int gemRewardCount, int lastShownProgress, int targetProgress, int maxProgress,
                          std::function<void()> onClaimCallback) {
  // For a last count of 4, a target of 7 and a maximum of 10, the bar starts at 0.4 and the label
  // reads 4/10. The bar then moves to 0.7, and the label changes to 7/10 only when the fill
  // finishes.
  _startingFill = Fraction(lastShownProgress, maxProgress);
  if (_fillImage) _fillImage->SetFillAmount(_startingFill);
  if (_progressLabel) _progressLabel->SetText(fmt::format("{}/{}", lastShownProgress, maxProgress));
  if (_claimButton) _claimButton->SetActive(false);
  if (_tapAnywhereLabel) _tapAnywhereLabel->SetActive(true);
  _gemRewardValue = gemRewardCount;
  OnClaimCallback = std::move(onClaimCallback);
  _targetProgress = targetProgress;
  _maxProgress = maxProgress;
  if (_gemLoc && _description) {
    _gemLoc->SetValue(fmt::format("{}", gemRewardCount));
    _description->SetText(SVLocalization::GetTranslation("AD_COUNTER_DESC"));
  }
  OpenPopup("ad_counter");
  _targetValue = Fraction(targetProgress, maxProgress);
  StartFill();
}

void AdCounterPopup::StartFill() {
  // Two fills running at once would both write the bar and both call FinishFill.
  _fillAnimation.Stop();
  _fillAnimation = StartRoutine(Fill());
}

Routine AdCounterPopup::Fill() {
  // The delay and the steps below use real, unscaled time, so the bar still moves while game time
  // is paused.
  co_await RealSeconds(animationDelay);
  float timer = 0;
  while (timer < animationDuration) {
    timer += Time::unscaledDeltaTime();
    const float t = animationDuration > 0 ? Clamp01(timer / animationDuration) : 1;
    if (_fillImage) _fillImage->SetFillAmount(_startingFill + (_targetValue - _startingFill) * t);
    // The step that reaches the end does not wait another frame, so FinishFill follows at once. A
    // duration of zero skips the loop and jumps to the target after the delay.
    if (timer < animationDuration) co_await NextFrame();
  }
  FinishFill(_targetValue);
}

void AdCounterPopup::FinishFill(float value) {
  if (_fillImage) _fillImage->SetFillAmount(value);
  if (_progressLabel) _progressLabel->SetText(fmt::format("{}/{}", _targetProgress, _maxProgress));
  if (value >= 1) {
    if (_onProgressCompleteParticle) _onProgressCompleteParticle->Play();
    if (_claimButton) _claimButton->SetActive(true);
    if (_tapAnywhereLabel) _tapAnywhereLabel->SetActive(false);
  }
  // Fill has nothing left to do at this point, and AttemptClose takes a running handle to mean an
  // unfinished fill.
  _fillAnimation = {};
}

void AdCounterPopup::UpdateShownProgress(int currentTarget, int lastShownProgress) {
  if (_progressLabel) _progressLabel->SetText(fmt::format("{}/{}", lastShownProgress, _maxProgress));
  _targetValue = Fraction(currentTarget, _maxProgress);
  _targetProgress = currentTarget;
  // Here the bar refills from empty, not from lastShownProgress, which only sets the label: a
  // target of 2 out of 10 runs from 0 to 0.2. A target at or past the maximum skips the animation.
  _startingFill = 0;
  if (_targetProgress < _maxProgress) {
    StartFill();
  } else {
    _fillAnimation.Stop();
    FinishFill(_targetValue);
  }
}

void AdCounterPopup::Claim() {
  if (_onClaimedParticle) _onClaimedParticle->Play();
  // Hiding the button is also what lets AttemptClose through, since Claim itself does not close
  // the popup.
  if (_claimButton) _claimButton->SetActive(false);
  if (_tapAnywhereLabel) _tapAnywhereLabel->SetActive(true);
  if (OnClaimCallback) OnClaimCallback();
}

void AdCounterPopup::AttemptClose() {
  // Closing during a fill first jumps to its end. If that fills the bar, the claim appears and the
  // check below keeps the popup open; otherwise the same call closes it.
  if (_fillAnimation.isRunning()) {
    _fillAnimation.Stop();
    FinishFill(_targetValue);
  }
  if (isClaimShown()) return Log::Info("[AdCounterPopup] We dont allow closing if claim button is active");
  ClosePopup();
}

}  // namespace sv
