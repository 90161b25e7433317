/*
 * Declares a scene component that also serves as an `ITransition`, so a screen can play, cancel or
 * skip its show through that interface. `SetProgress` supplies the values for the bar, the play
 * methods take the callback for the end, and the private routines carry the steps over many
 * frames. The references to transitions and labels are separate from the run-time state, which the
 * three flags, the routine handle and the list of started transitions make up.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/transitions/i_transition.h"

namespace sv {

class CanvasGroupTransition;
class Label;
class LocalizationVariable;
class MoveTransition;
class ObjectTransition;
class ResultsProgressBar;
class ScaleTransition;

/// The results' staged show: the panel, the title, the progress bar filling, then each earnings row counting up, the
/// total, the tip, the next weapon and the buttons. When the last is in, the screen hears of it.
class ResultsScreenTransition : public Component, public ITransition {
 public:
  static constexpr float BAR_FILL_SECONDS = 3;

  void Describe(Fields& fields) override;

  /// All three in checkpoints.
  void SetProgress(float oldProgress, float newProgress, float totalProgress);

  void Initialize() override;
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;
  void CompleteTransition() override;
  void CancelAnimation() override;
  void SetTransformHidden() override;
  void SetTransformShown() override;
  // Passes in the callback already held in `_callOnTransitionComplete` instead of taking a new
  // one.
  void TestAnimation() { PlayShowAnimation(_callOnTransitionComplete); }

  bool isShowing() const { return _isShowing; }
  float newProgress() const { return _newProgress; }

  Event<> EventShowAnimationPlay, EventHideAnimationPlay;

 private:
  Routine ShowRoutine();
  Routine WaitFor(ObjectTransition* transition);
  Routine BarRoutine();
  // `lead` is a string by value because a coroutine outlives the call that starts it, and a view
  // could dangle by the second frame.
  Routine CountUp(Label* label, int target, float duration, std::string lead);
  void StartCount(Label* label, int target, float duration, std::string_view leadId);

  Ref<CanvasGroupTransition> canvasGroup;
  Ref<ScaleTransition> title, progress, currentCoins, boxesCrushed, zombiesSquished, collectedEarnings, goalEarnings,
      winStreakEarnings, totalEarnings, tips, nextWeapon;
  Ref<MoveTransition> adButton, goButton;
  std::string coinsEarnedPrefix;
  std::shared_ptr<LocalizationVariable> resultCoinsCollected;
  Ref<Label> collectedCoinsText, goalCoinsText, winStreakCoinsText, zombiesSquishedText, buildingsSmashedText,
      totalCoinsText;
  Ref<Label> coinMultiplierText;
  Ref<ResultsProgressBar> _progressBar;

  float _oldProgress = 0, _newProgress = 0, _newRelativeProgress = 0;
  // Fourteen slots match the references above: one canvas group, eleven scale and two move
  // transitions. Another transition needs a larger size.
  std::array<Ref<ObjectTransition>, 14> _transitions{};
  std::vector<Ref<ObjectTransition>> _startedTranitions;
  Callback _callOnTransitionComplete;
  RoutineHandle _showRoutine;
  bool _isShowing = false;
  bool _isInitialized = false;
  bool _isAnimationComplete = false;
};

}  // namespace sv
