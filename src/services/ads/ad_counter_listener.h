#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class IntVariable;

/// Counts every ad the player takes, and pays the two rewards of that count: gems for a full counter, and while the
/// season pass is active, gems from the hub's ad-counter button that then rest for a while.
class AdCounterListener : public Component {
 public:
  static constexpr std::string_view AD_COUNT_KEY = "ad_count";
  static constexpr int AD_COUNT_MAX = 10;
  static constexpr int AD_COUNTER_REWARD_COUNT = 15;
  static constexpr std::string_view BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME = "BATTLE_PASS_AD_REWARD_LAST_CLAIMED_TIME";
  static constexpr float TIMER_POLL_SECONDS = 5;

  /// Empty in a scene without one.
  static AdCounterListener* instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  bool isProgressComplete() const;
  void OnRewardAdComplete();
  void OnInterstitialAdComplete();
  /// Counts a grant that was given without an ad. Works without a listener too.
  static void ProgressWithFreeAd();
  /// The counter's popup is never shown.
  void TryShowAdCounterPopup(int /*targetProgress*/) {}
  void ShowAdCounterPopup() {}

  bool CanClaimBattlePassReward() const;
  /// The counter's reward without the season pass, and the pass's ad reward with it.
  void Claim();

  int lastAdCountProgress = 0;
  Event<> OnBattlePassAdGemRewardReady;

 private:
  static void CountOne();
  void StartRewardTimer();
  Routine RewardTimer();

  std::shared_ptr<IntVariable> _adCounterMaxValueVariable;
  std::shared_ptr<IntVariable> _adCounterGemReward;
  std::shared_ptr<IntVariable> _adCounterBattlePassGemReward;
  std::shared_ptr<IntVariable> _adCounterBattlePassResetTime;
  int _adCounterMaxValue = AD_COUNT_MAX;
  int _gemRewardValue = AD_COUNTER_REWARD_COUNT;
  int _nextClaimedTime = 0;
  RoutineHandle _timer;
};

}  // namespace sv
