#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/curve.h"
#include "ui/popups/simple_popup.h"

namespace sv {

class CanvasGroup;
class ChainRewardDisplay;
class ChainRewardsList;
class Image;
class IntVariable;
class Label;
class LocalizationVariable;
class TimeLoadingBlocker;

/// The chain of five rewards behind the hub's chain button. The steps pay one after another, with no wait between
/// them; the fifth completes the chain, which then stays locked for `resetDuration` before it starts again at step 1.
class ChainRewardPopup : public SimplePopup {
 public:
  static constexpr float COUNTUP_DURATION = 0.5f;
  /// The next step to claim, 0 to 4.
  static constexpr std::string_view CHAIN_REWARD_CLAIM_INDEX_KEY = "CHAIN_REWARD_CLAIM_INDEX";
  static constexpr std::string_view CHAIN_REWARD_TIMES_COMPLETED_KEY = "CHAIN_REWARD_TIMES_COMPLETED";
  /// When the current chain was first found open; gone once it is complete.
  static constexpr std::string_view CHAIN_REWARD_TIME_START_KEY = "CHAIN_REWARD_TIME_START";
  /// 1 while the report that the chain is ready is due.
  static constexpr std::string_view CHAIN_REWARD_READY_KEY = "CHAIN_REWARD_READY_KEY";

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnHideAnimationComplete() override;

  using SimplePopup::Show;
  void Show() override;
  /// Draws every step from the save; with `animate`, the bar counts up to the new share.
  void UpdateDisplay(bool animate);
  /// Reads the lock's end from the save: true until the current time is past it.
  bool IsBlocked();
  /// Called on the template whenever the hub's chain button shows: reports once a chain that the lock has let go.
  void SendChainRewardsReadyAnalytics();
  void PlayConfetti();
  /// A button's action; the counter's popup is never shown.
  void OpenAdCounterPopup();

  const std::shared_ptr<ChainRewardsList>& list() const { return _list; }
  const std::vector<Ref<ChainRewardDisplay>>& displays() const { return _displays; }
  int timesCompleted() const { return _timesCompleted; }
  float progress() const { return _progress; }
  /// Epoch seconds; -1 until first read.
  int nextClaimTime() const { return _nextClaimTime; }

 private:
  void ReadClaimTime();
  void UpdateBlocker();
  void UpdateTimerText();
  void StartAnimations();
  void OnTimeLoad(int epochTime);
  void OnPauseChanged(bool isPaused);
  void OnClaimReward(ChainRewardDisplay& display);
  void OnClaimAnimationComplete(ChainRewardDisplay& display);
  void SetInteractable(bool isInteractable);
  void SetProgressText(float progress);
  Tweener CountUp(float from, float to, float seconds);
  Routine CloseAfterCountUp();

  Ref<CanvasGroup> _canvasGroup;
  std::shared_ptr<ChainRewardsList> _list;
  std::vector<Ref<ChainRewardDisplay>> _displays;
  Ref<Image> _progressFill;
  Curve _progressCurve = Curve::Linear(0, 1);
  Ref<Node> _confettiParent;
  std::shared_ptr<IntVariable> _numClaimsNotificationTrigger;
  Ref<Node> _resetBlocker;
  Ref<Label> _resetText;
  std::shared_ptr<IntVariable> _resetDuration;
  Ref<TimeLoadingBlocker> _timeLoadingBlocker;
  Ref<Node> _timeText, _timeButton;
  std::shared_ptr<LocalizationVariable> _resetTimeVariable, _progressVariable;

  int _lastClaimTime = -1;
  int _nextClaimTime = -1;
  float _progress = 0;
  bool _closePopupOnAnimationComplete = false;
  bool _hasReadClaimTime = false;
  int _timesCompleted = 0;
  Tweener _countUp;
};

}  // namespace sv
