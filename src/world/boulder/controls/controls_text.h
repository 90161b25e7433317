#pragma once

#include "engine/scene/component.h"

namespace sv {

class BoulderMotor;
class CanvasGroup;
class HandAnimator;
class InGameScreen;
class Rotate;

/// The hint over the run that shows how to drive: a hand that holds the throttle down. It fades in when the boulder
/// has crawled a while and the player is not pushing, and, in tutorial mode, at the very first game; it fades out as
/// soon as the player pushes.
class ControlsText : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// True while the hint is on screen; the combo label waits until it goes.
  bool isShown() const { return _isShown; }
  bool isInitialized() const { return _isInitialized; }
  /// The first game's variant: shown at once, it stays until the player pushes, and goes more slowly.
  void ShowTutorialMode();
  /// Nothing when shown already, unless forced. Before the hint starts, or while it is off, the show waits.
  void Show(bool force);
  void Hide();

 private:
  void PlayShow();
  void PlayHide(float delay);
  bool FindBoulder();

  /// Metres a second below which the boulder counts as slow, and the seconds it has to stay so.
  float _slowVelocity = 2;
  float _slowDuration = 2;
  float _hideDelay = 0;
  float _hideTutorialDelay = 0.5f;
  Ref<HandAnimator> _hand;
  Ref<Rotate> _boulderRotator;
  float _showDuration = 0.3f;
  float _hideDuration = 0.3f;
  /// Seconds after the hint is switched on before it may show by itself.
  float _initialShowDelay = 3;

  Ref<InGameScreen> _inGameScreen;
  Ref<BoulderMotor> _motor;
  Ref<CanvasGroup> _canvasGroup;
  bool _isShown = false;
  bool _isAnimating = false;
  bool _isTutorial = false;
  bool _hasQueuedShow = false;
  bool _isInitialized = false;
  float _slowTimeElapsed = 0;
  float _enableTime = 0;
  RoutineHandle _tapAnimation;
};

}  // namespace sv
