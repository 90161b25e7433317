#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "ui/screens/ui_screen.h"

namespace sv {

class AreaProgress;
class Canvas;
class EventButton;
class HubLevelDisplay;
class Image;
class IntVariable;
class Inventory;
class SagaHill;
class SimpleLevelSet;
class ToastText;
class UnclaimedEventRewardButton;

/// The hub: the hill of level nodes between runs. When it shows after a run it unlocks what the run earned, and once
/// it has come in it plays the chain of what is pending, the unlock animation first.
class SagaMapScreen : public UIScreen {
 public:
  static constexpr std::string_view HUB_FIRST_OPEN_TIME_KEY = "HUB_FIRST_OPEN_TIME";
  static constexpr std::string_view DELIVERY_BONUS_START_TIME_KEY = "DELIVERY_BONUS_START_TIME";
  static constexpr std::string_view DELIVERY_BONUS_DURATION_KEY = "DELIVERY_BONUS_DURATION";
  static constexpr std::string_view DELIVERY_BONUS_START_LEVEL_KEY = "DELIVERY_BONUS_START_LEVEL";
  static constexpr std::string_view HAS_SHOWN_CHAIN_REWARDS_KEY = "HAS_SHOWN_CHAIN_REWARDS";
  static constexpr std::string_view SIDE_BUTTON_UNLOCKED_KEY_PREFIX = "LEVELHUB_SIDEBUTTON_UNLOCKED_";

  /// Raised each time the map has set itself up.
  static Event<>& EventSagaMapInitialized();

  SagaMapScreen();
  ~SagaMapScreen() override;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  void SetActive(bool animate) override;
  void OnShowAnimationComplete() override;
  void OnHideAnimationStart() override;

  /// Unlocks the selected level's successors once it is completed, or else selects the end of its branch.
  void CheckLevelUnlock();
  void UpdateButtonStates(bool playActivationAnimation);
  void AnimateProgressBarAtLevel(int level, float previousProgress, float currentProgress);
  void SetProgressBarValueAtLevel(int level, float toProgress);
  void CheckNextPendingEvent();
  void PlayUnlockAnimation();
  void PlaySelectCurrentLevelAnimation();
  bool CheckForceGarage();
  /// Nothing in the hub calls it: opens the chain of rewards and shows its button. False when there is no popup.
  bool TryShowRewardsPopup();

  // The delivery bonus and the side buttons.

  /// Nothing in the hub calls it: the bonus for reaching the next drop-off in time.
  void StartDeliveryBonusTimer();
  void SetupDeliveryBonus();
  void UpdateDeliveryBonus();
  void UpdateSideButtons();
  void PlaySideButtonUnlock();
  bool hasDeliveryBonus() const { return _hasDeliveryBonus; }
  int deliveryBonusLevel() const { return _deliveryBonusLevel; }
  int deliveryBonusTimeLeft() const { return _deliveryBonusTimeLeft; }
  /// The buttons whose introduction is due, in order.
  const std::vector<Ref<Node>>& sideButtonsToUnlock() const { return _sideButtonsToUnlock; }

  SagaHill* hill() const;
  const std::vector<Ref<HubLevelDisplay>>& levelDisplays() const { return _levelDisplays; }
  bool hasInitialized() const { return _hasInitialized; }
  bool hasPendingUnlock() const { return _hasPendingUnlock; }
  /// Nothing is playing: no unlock is due or running, and no gift is showing.
  bool isChainIdle() const {
    return !_hasPendingUnlock && !_isUnlocking && _sideButtonsToUnlock.empty() && !_isShowingSupportReward;
  }
  /// A gift's message, or what it paid, is on the screen.
  bool isShowingSupportReward() const { return _isShowingSupportReward; }

  bool forcePlayerToGarage = false;
  /// The debug menu's button was revealed in this launch.
  static bool isCheatsOpen();

 private:
  void Initialize();
  void UpdateButtonReferences();
  void OnFocusLevelChange(int focusLevelIndex);
  void OnTransitionComplete();
  void SubscribeToChanges();
  void UnsubscribeFromChanges();
  void OnInventoryChange() {}
  void OnCosmeticChange() {}
  void OnCoinsChange() {}
  void OnUnclaimedEventAdded();
  void UpdateEventButtons();
  Routine UnlockAnimation();
  Routine SelectCurrentLevelAnimation();
  Routine ProgressRoutine(HubLevelDisplay* display, float duration, float from, float to);
  Routine SideButtonUnlockAnimation();
  void UpdateSideButton(Node* button, int threshold, bool isUnlocked);
  void LogDropOff();
  void UpdateCheatGesture();
  /// The oldest gift's message, which pays as it closes.
  void ShowSupportReward();
  void PaySupportReward();
  /// Warns when the server's time cannot be had.
  void CheckServerTime();
  /// Once the player is far enough into level 1.
  void RequestNotificationPermission();
  void OnTimeLoadComplete();

  Ref<AreaProgress> _areaProgress;
  Ref<ToastText> _toastText;
  Ref<Node> _starLevelSeparatorTemplate;
  std::vector<Ref<Node>> _lineSeparators;
  Ref<Node> _garageVignette;
  Ref<SagaHill> _hill;
  Ref<Inventory> _changesInventory;
  Ref<Canvas> _canvas;
  std::vector<Ref<HubLevelDisplay>> _levelDisplays;
  bool _hasInitialized = false;
  bool _hasPendingUnlock = false;
  bool _isUnlocking = false;
  bool _isIntroducing = false;
  bool _isShowingSupportReward = false;
  /// The debug menu's button, which the gesture reveals; hidden again whenever the scene loads.
  Ref<Node> _cheatButton;
  float _cheatTimer = 0;

  /// Off: the event buttons are left as they are.
  bool _enableEventsButton = true;
  Ref<EventButton> _eventsButton;
  Ref<UnclaimedEventRewardButton> eventRewardButton;
  std::shared_ptr<IntVariable> continuousMissionsUnlock, dailyMissionUnlock, dailyRewardsUnlock, chainPopupUnlock;
  Ref<Node> missionsButton, dailyRewardButton, chainPopupButton;
  /// Kept hidden: the challenge opens from elsewhere.
  Ref<Node> challengeButton;
  Ref<Image> animationBlocker;
  std::vector<Ref<Node>> _sideButtonsToUnlock;
  int _deliveryBonusStartTime = -1, _deliveryBonusDuration = -1;
  bool _hasDeliveryBonus = false;
  int _deliveryBonusLevel = 0, _deliveryBonusTimeLeft = 0;
};

}  // namespace sv
