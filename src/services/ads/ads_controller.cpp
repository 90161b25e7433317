/*
 * Answers ad requests by raising events on the spot, and separately brings up the ad client. The
 * events live in one global AdEvents, so static callers and subscribers need no controller
 * instance. The instance holds the tunables and identifiers, and its Start schedules SetUpAdClient
 * a few frames later; requests do not wait for that setup.
 */
#include "services/ads/ads_controller.h"

#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "engine/device/ad_client.h"
#include "engine/device/device.h"
#include "engine/prelude.h"

namespace sv {
namespace {

constexpr std::string_view ADS_LIFETIME_COMPLETED_KEY = "ADS_LIFETIME_COMPLETED";
constexpr std::string_view INTERSTITIAL_LIFETIME_COMPLETED_KEY = "INTERSTITIAL_LIFETIME_COMPLETED";
constexpr int SET_UP_DELAY_FRAMES = 4;

// Kept apart from the component, so subscriptions do not depend on when a controller is created or
// destroyed.
struct AdEvents {
  Event<> rewardAdSuccess;
  Event<bool> rewardAdComplete;
  Event<> rewardAdFail;
  Event<> interstitialFinish;
};

}  // namespace

SV_COMPONENT(AdsController);

void AdsController::ShowRewardAd(std::string_view, bool) {
  // Success goes out first, so AdCounterListener has counted the ad by the time a completion
  // handler runs. Both arguments are ignored, and a handler that subscribes after this call misses
  // the result.
  EventRewardAdSuccess().Raise();
  EventRewardAdComplete().Raise(true);
}

void AdsController::ShowInterstitialAd(std::string_view) { EventInterstitialFinish().Raise(); }

Event<>& AdsController::EventRewardAdSuccess() { return Global<AdEvents>().rewardAdSuccess; }
Event<bool>& AdsController::EventRewardAdComplete() { return Global<AdEvents>().rewardAdComplete; }
Event<>& AdsController::EventRewardAdFail() { return Global<AdEvents>().rewardAdFail; }
Event<>& AdsController::EventInterstitialFinish() { return Global<AdEvents>().interstitialFinish; }

int AdsController::lifetimeAdsCompleted() { return SaveController::GetInt(ADS_LIFETIME_COMPLETED_KEY); }

// Replaces the stored total, so a caller that counts up must add to the current value itself.
// ShowRewardAd leaves this total alone.
void AdsController::SetLifetimeAdsCompleted(int count) {
  SaveController::SetInt(ADS_LIFETIME_COMPLETED_KEY, count, SaveLocation::LocalAndCloud);
}

int AdsController::lifetimeInterstitialsCompleted() {
  return SaveController::GetInt(INTERSTITIAL_LIFETIME_COMPLETED_KEY);
}

void AdsController::SetLifetimeInterstitialsCompleted(int count) {
  SaveController::SetInt(INTERSTITIAL_LIFETIME_COMPLETED_KEY, count, SaveLocation::LocalAndCloud);
}

void AdsController::Describe(Fields& fields) {
  fields("removedAdsCooldown", _removedAdsCooldown);
  fields("freeGemsRestartDuration", _freeGemsRestartDuration);
  fields("sdkKey", _sdkKey);
  fields("rewardedAdUnitID", _rewardedAdUnitID);
  fields("interstitialAdUnitID", _interstitialAdUnitID);
}

void AdsController::Start() {
  // Setup runs SET_UP_DELAY_FRAMES after Start, so isAdapterInitialized can still be false during
  // the first frames.
  CallInFrames(*this, SET_UP_DELAY_FRAMES, [this] { SetUpAdClient(); });
}

bool AdsController::isAdapterInitialized() const { return AdClient::current().isInitialized(); }

int AdsController::freeGemsRestartDuration() const { return _freeGemsRestartDuration->Value(); }

void AdsController::SetUpAdClient() {
  // An initialized client is left as it is, which avoids a second subscription and a second
  // Initialize.
  if (isAdapterInitialized()) return;
  AdClient& client = AdClient::current();
  // Subscribed before Initialize, so the message is not missed if the client reports back within
  // that call.
  client.initialized.Subscribe(this, [] { Log::Info("[AdsController] Ad client initialized."); });
  try {
    const std::string userId = Device::anonymousId();
    Log::Info("[AdsController] User id: {}", userId);
    client.Initialize({.key = _sdkKey,
                       .userId = userId,
                       .dataProcessingOptions = {},
                       .adUnitIds = {_rewardedAdUnitID, _interstitialAdUnitID},
                       .logsVerbosely = true});
  } catch (const std::exception& error) {
    // No reward depends on the client, so the game carries on.
    Log::Error("[AdsController] {}", error.what());
  }
}

}  // namespace sv
