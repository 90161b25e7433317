#pragma once

#include <memory>
#include <string>

#include "core/controllers/persistent_service.h"
#include "engine/base/event.h"

namespace sv {

class IntVariable;

/// Where everything that is gated by an ad asks for one. No ad is ever shown: a request succeeds inside the call, so
/// subscribe first. It survives scene loads, and its static operations work without it.
class AdsController : public PersistentService<AdsController> {
 public:
  static bool IsRewardAdAvailable() { return true; }
  /// Raises `EventRewardAdSuccess`, then `EventRewardAdComplete`.
  static void ShowRewardAd(std::string_view placement, bool showLoadingIfNotAvailable = true);
  static bool IsInterstitialAdAvailable() { return true; }
  /// Raises `EventInterstitialFinish`.
  static void ShowInterstitialAd(std::string_view placement);

  static Event<>& EventRewardAdSuccess();
  /// With whether the reward was earned.
  static Event<bool>& EventRewardAdComplete();
  static Event<>& EventRewardAdFail();
  static Event<>& EventInterstitialFinish();

  static int lifetimeAdsCompleted();
  static void SetLifetimeAdsCompleted(int count);
  static int lifetimeInterstitialsCompleted();
  static void SetLifetimeInterstitialsCompleted(int count);

  void Describe(Fields& fields) override;
  void Start() override;

  bool isAdapterInitialized() const;
  /// Seconds that an ad-gated button rests after a grant.
  int removedAdsCooldown() const { return _removedAdsCooldown; }
  /// Seconds between two grants of free gems.
  int freeGemsRestartDuration() const;

 private:
  void SetUpAdClient();

  int _removedAdsCooldown = 30;
  std::shared_ptr<IntVariable> _freeGemsRestartDuration;
  std::string _sdkKey;
  std::string _rewardedAdUnitID;
  std::string _interstitialAdUnitID;
};

}  // namespace sv
