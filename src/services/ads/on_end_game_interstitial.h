#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/play_interstitial_listener.h"

namespace sv {

class BoolVariable;
class IntVariable;

/// Asked at the end of a run whether the next screen should wait for an interstitial. Its pacing weighs the session,
/// the kind of run, a rewarded ad in the last run and the runs since the last interstitial; but as the base never
/// shows an ad, the answer is always no and the next screen loads at once.
class OnEndGameInterstitial : public PlayInterstitialListener {
 public:
  /// The listener of the current gameplay scene; empty without one.
  static OnEndGameInterstitial* instance();

  void Describe(Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

  std::string placement() const override { return "Interstitials"; }
  /// Each missing tuning value fails its own rule. Every failing rule logs why.
  bool isShowAdValid() const override;
  /// `isShowAd`, and then the pacing: false whenever no ad can be shown.
  bool IsNextAttemptValid() const { return isShowAd() && isShowAdValid(); }
  /// Runs still to go before the next interstitial; 0 or less once the interval has passed, 0 without one.
  int nextRunCountInterstitial() const;

  /// The continuation of the end of a run, to run when the interstitial ends. It holds one at most.
  void SetOnFinishCallback(std::function<void()> onFinish) { OnFinish = std::move(onFinish); }
  void OnInterstitialsFail();
  void OnInterstitialFinish();

  std::function<void()> OnFinish;

 protected:
  void Initialize() override;

 private:
  void Finish(std::string_view how);

  std::shared_ptr<IntVariable> _startShowAtSessionCount;
  std::shared_ptr<IntVariable> _interstitialAdRunInterval;
  std::shared_ptr<BoolVariable> _showInNormalMode, _showInEventMode;
  std::shared_ptr<BoolVariable> _allowShowAfterRewardedAd;
};

}  // namespace sv
