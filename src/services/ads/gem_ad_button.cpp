/*
 * Pays gems when an ad completes, then blocks the button for the restart duration. The time of the
 * grant is saved, so the wait outlasts the component. OnEnable turns what is left of it into a
 * moment on the engine's clock, _unblockTime, and Update counts down to that. Until the time has
 * loaded, the blocker stays up and OnTimeLoaded runs OnEnable again.
 */
#include "services/ads/gem_ad_button.h"

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/backend/time_helper.h"
#include "services/ads/ads_controller.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(GemAdButton);

namespace {

constexpr std::string_view RESTART_DURATION_PATH = "Variables/Ads/FreeGemsRestartDuration";

// Reads the tunable by its path when there is no ads controller, so the static
// ComputeTimeToFreeGems does not depend on one.
int RestartDuration() {
  const AdsController* ads = AdsController::instance();
  return ads ? ads->freeGemsRestartDuration() : IntVariable::ValueAt(RESTART_DURATION_PATH, 0);
}

bool IsTimeLoaded() {
  const TimeController* time = TimeController::instance();
  return time && time->isTimeLoaded();
}

}  // namespace

// A grant at 1000 with a duration of 600 leaves 300 at time 1300 and -100 at 1700. The -1 for a
// missing key reads like a wait that is over.
int GemAdButton::ComputeTimeToFreeGems() {
  if (!SaveController::HasKey(GEM_AD_LAST_WATCH_TIME_KEY)) return -1;
  return SaveController::GetInt(GEM_AD_LAST_WATCH_TIME_KEY) + RestartDuration() - TimeController::GetAnyEpochTime();
}

// Whole seconds, rounded down, on a clock that a changed time scale does not slow.
int GemAdButton::EngineSecond() { return static_cast<int>(Time::preciseUnscaledTime()); }

void GemAdButton::Describe(Fields& fields) {
  AdButton::Describe(fields);
  fields("blocker", blocker);
  fields("timeLeftText", timeLeftText);
  fields("timeLeftVariable", timeLeftVariable);
  fields("gemsAdAmount", gemsAdAmount);
}

bool GemAdButton::isBlocked() const { return blocker && blocker->activeSelf(); }

void GemAdButton::OnEnable() {
  if (IsTimeLoaded()) {
    const int timeToFree = ComputeTimeToFreeGems();
    // At engine second 20 with 300 left, the button opens at 320.
    _unblockTime = EngineSecond() + timeToFree;
    if (blocker) blocker->SetActive(timeToFree > 0);
  } else {
    if (blocker) blocker->SetActive(true);
    // Enabling again before the time loads must not add a second subscription.
    TimeController::EventLoadComplete().Unsubscribe(this);
    TimeController::EventLoadComplete().Subscribe(this, &GemAdButton::OnTimeLoaded);
    if (timeLeftText) timeLeftText->SetText(SVLocalization::GetTranslation("FAILED_EVENT_LOAD_DESC"));
  }
  SetupButton();
}

void GemAdButton::OnDisable() { TimeController::EventLoadComplete().Unsubscribe(this); }

void GemAdButton::OnTimeLoaded() {
  TimeController::EventLoadComplete().Unsubscribe(this);
  OnEnable();
}

void GemAdButton::OnClick() {
  // The blocker swallows taps; this catches two in one frame.
  if (isBlocked()) return;
  AdButton::OnClick();
}

// A failed ad pays nothing and starts no wait.
void GemAdButton::OnAdComplete(bool success) {
  AdButton::OnAdComplete(success);
  if (!success) return;
  if (CoinsController* wallet = CoinsController::instance()) {
    wallet->gems().Add(gemsAdAmount ? gemsAdAmount->Value() : 0, "ad_gems");
    SoundManager::PlaySound("getcoins_2", false);
  } else {
    Log::Error("[GemAdButton] No wallet: the gems are lost.");
  }
  SaveController::SetInt(GEM_AD_LAST_WATCH_TIME_KEY, TimeHelper::GetSecondsEpoch(), SaveLocation::LocalOnly);
  // Starts the new countdown here, since OnEnable will not run again while the button stays on
  // screen.
  _unblockTime = EngineSecond() + RestartDuration();
  if (blocker) blocker->SetActive(true);
}

void GemAdButton::Update() {
  AdButton::Update();
  // Zero or less, such as the initial -1, means there is no countdown to run.
  if (!IsTimeLoaded() || _unblockTime <= 0) return;
  const int left = _unblockTime - EngineSecond();
  if (left <= 0) {
    if (blocker) blocker->SetActive(false);
    return;
  }
  if (timeLeftVariable) timeLeftVariable->SetValue(TimeHelper::GetHMSStringFromSeconds(left, true, true));
  if (timeLeftText) timeLeftText->SetText(SVLocalization::GetTranslation("AVAILABLE_IN_DURATION"));
}

}  // namespace sv
