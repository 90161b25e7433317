#pragma once

#include <memory>

#include "ui/buttons/base_button.h"

namespace sv {

class BoolVariable;
class IntVariable;

/// The hub's free gems: a few grants each refresh period, counted by the server's clock. It pops in while grants are
/// left and out after the last.
class RewardAdButton : public BaseButton {
 public:
  static constexpr std::string_view REWARDED_AD_CLAIM_COUNT_KEY = "REWARDED_AD_TIMES_COMPLETED";
  static constexpr std::string_view REWARDED_AD_REFRESH_POINT = "REWARDED_AD_LAST_CLAIM_TIME";
  static constexpr int CLAIM_COUNT_MAX_DEFAULT = 1;
  static constexpr int REFRESH_DURATION_IN_SECONDS = 86400;
  static constexpr float SCALE_SECONDS = 0.3f;

  /// Seconds left in the period that the last claim of this launch began (0 before one); the ad-gems notification
  /// reads it.
  static int& nextClaimTimeInSeconds();

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnClick() override;

  int lastClaimTime() const;
  int nextClaimTime() const { return lastClaimTime() + refreshTimerDuration(); }
  int timeUntilNextClaimTime() const;
  bool isClaimRefreshed() const;
  int numClaimed() const;
  void SetNumClaimed(int count) const;
  int maxClaimCount() const;
  int refreshTimerDuration() const;
  int minimumSessionCount() const;
  bool isShown() const;

  int GetGemRewardValue() const;
  void ShowButton();
  void HideButton(bool animated);
  void TryShowButton();
  void Claim();

 private:
  Ref<Node> _adUI;
  Ref<Node> _freeUI;
  std::shared_ptr<BoolVariable> enableRewardedAdButton;
  std::shared_ptr<IntVariable> rewardedAdButtonMinSessionCount;
  std::shared_ptr<IntVariable> rewardedAdCountOnRefresh;
  std::shared_ptr<IntVariable> rewardedAdTimeToRefreshInSeconds;
  std::shared_ptr<IntVariable> rewardedAdGemRewardValue;
  std::shared_ptr<IntVariable> rewardedAdBattlePassGemRewardValue;
  bool _isDisabledForSession = false;
};

}  // namespace sv
