#pragma once

#include <vector>

#include "engine/base/event.h"
#include "ui/screens/ui_screen.h"

namespace sv {

class AreaProgress;
class Canvas;
class HubLevelDisplay;
class SagaHill;
class SimpleLevelSet;
class ToastText;

/// The hub: the hill of level nodes between runs. When it shows after a run it unlocks what the run earned, and once
/// it has come in it plays the chain of what is pending, the unlock animation first.
// TODO(#11): the side buttons with their thresholds and introductions, the event buttons, the support messages and
// the notification permission of the chain.
class SagaMapScreen : public UIScreen {
 public:
  static constexpr std::string_view HUB_FIRST_OPEN_TIME_KEY = "HUB_FIRST_OPEN_TIME";

  /// Raised each time the map has set itself up.
  static Event<>& EventSagaMapInitialized();

  SagaMapScreen();
  ~SagaMapScreen() override;

  void Describe(Fields& fields) override;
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

  SagaHill* hill() const;
  const std::vector<HubLevelDisplay*>& levelDisplays() const { return _levelDisplays; }
  bool hasInitialized() const { return _hasInitialized; }
  bool hasPendingUnlock() const { return _hasPendingUnlock; }
  /// Nothing is playing: no unlock is due or running.
  bool isChainIdle() const { return !_hasPendingUnlock && !_isUnlocking; }

  bool forcePlayerToGarage = false;

 private:
  void Initialize();
  void UpdateButtonReferences();
  void OnFocusLevelChange(int focusLevelIndex);
  void OnTransitionComplete();
  Routine UnlockAnimation();
  Routine SelectCurrentLevelAnimation();
  Routine ProgressRoutine(HubLevelDisplay* display, float duration, float from, float to);

  Ref<AreaProgress> _areaProgress;
  Ref<ToastText> _toastText;
  Ref<Node> _starLevelSeparatorTemplate;
  std::vector<Ref<Node>> _lineSeparators;
  Ref<Node> _garageVignette;
  Ref<SagaHill> _hill;
  Canvas* _canvas = nullptr;
  std::vector<HubLevelDisplay*> _levelDisplays;
  bool _hasInitialized = false;
  bool _hasPendingUnlock = false;
  bool _isUnlocking = false;
};

}  // namespace sv
