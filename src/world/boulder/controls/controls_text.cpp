/*
 * Shows and hides the driving hint by fading a canvas group. Update times how long the boulder
 * crawls and calls Show, while tutorial mode forces Show from outside; a push, the end of the run
 * or a death leads to Hide. Show and Hide keep the state flags, and PlayShow and PlayHide run the
 * fades. A show asked for before Start, or while the node is inactive, is queued and played by
 * Start or OnEnable.
 */
#include "world/boulder/controls/controls_text.h"

#include "core/components/rotate.h"
#include "core/controllers/state_controller.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "run/display/combo_text.h"
#include "run/display/in_game_screen.h"
#include "ui/tutorials/hand_animator.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(ControlsText);

void ControlsText::Describe(Fields& fields) {
  fields("_slowVelocity", _slowVelocity);
  fields("_slowDuration", _slowDuration);
  fields("_hideDelay", _hideDelay);
  fields("_hideTutorialDelay", _hideTutorialDelay);
  fields("_hand", _hand);
  fields("_boulderRotator", _boulderRotator);
  fields("_showDuration", _showDuration);
  fields("_hideDuration", _hideDuration);
  fields("_initialShowDelay", _initialShowDelay);
}

void ControlsText::OnCreate() { _canvasGroup = &node().RequireComponent<CanvasGroup>(); }

void ControlsText::OnEnable() {
  _enableTime = Time::time();
  // An enable that comes before Start leaves the queue alone, as Start clears the alpha first and
  // then plays it.
  if (_isInitialized && _hasQueuedShow) PlayShow();
}

void ControlsText::Start() {
  _inGameScreen = node().GetComponentInParent<InGameScreen>();
  _canvasGroup->SetAlpha(0);
  _isInitialized = true;
  if (_hand) {
    _hand->EventTapStart.Subscribe(this, [this] {
      if (_boulderRotator) _boulderRotator->SetEnabled(true);
    });
    _hand->EventTapEnd.Subscribe(this, [this] {
      if (_boulderRotator) _boulderRotator->SetEnabled(false);
    });
  }
  if (_hasQueuedShow) PlayShow();
}

bool ControlsText::FindBoulder() {
  if (_motor) return true;
  if (const Boulder* boulder = Boulder::Instance()) _motor = &boulder->motor();
  return static_cast<bool>(_motor);
}

void ControlsText::Update() {
  // Nothing is judged during a fade, so a push made while the hint fades in hides it only once
  // that fade has ended.
  if (!FindBoulder() || _isAnimating) return;
  const Boulder* boulder = Boulder::Instance();
  const bool isRunning = StateController::IsGameRunning();
  // A missing boulder counts as dead, so the velocity read further down never meets a null.
  const bool isDead = !boulder || boulder->dead;
  if (_isShown && (_motor->pushed() || !isRunning || isDead)) return Hide();

  const bool isComboShowing = _inGameScreen && _inGameScreen->comboText && _inGameScreen->comboText->isShowing();
  if (!isRunning || _isTutorial || _motor->pushed() || isDead || _motor->isFuelEmpty() || isComboShowing) return;
  if (Time::time() < _enableTime + _initialShowDelay) return;

  // Squared speeds are compared, which spares a root: a limit of 2 gives 4 here. One frame at or
  // above it restarts the count.
  const float slow = _slowVelocity * _slowVelocity;
  if (SqrLength(boulder->rigid2d().velocity()) < slow) {
    _slowTimeElapsed += Time::deltaTime();
    if (_slowTimeElapsed > _slowDuration) Show(false);
  } else {
    _slowTimeElapsed = 0;
  }
}

void ControlsText::ShowTutorialMode() {
  _isTutorial = true;
  Show(true);
}

void ControlsText::Show(bool force) {
  if (_isShown && !force) return;
  _isShown = true;
  if (_isInitialized && node().activeInHierarchy()) return PlayShow();
  _hasQueuedShow = true;
}

void ControlsText::PlayShow() {
  _hasQueuedShow = false;
  _isAnimating = true;
  if (_boulderRotator) _boulderRotator->SetEnabled(false);
  Tweens::Kill(*_canvasGroup);
  // Unscaled, so the fade runs whatever the time scale. The hand starts only after it, and only if
  // the run still goes on.
  UiTweens::Fade(*_canvasGroup, 1, _showDuration).Unscaled().OnComplete([this] {
    _isAnimating = false;
    if (!StateController::IsGameRunning() || !node().activeInHierarchy() || !_hand) return;
    _tapAnimation.Stop();
    _tapAnimation = StartRoutine(_hand->TapHoldLoop());
  });
}

void ControlsText::Hide() {
  if (!_isShown) return;
  // Read before the flag is cleared, as it picks the delay.
  const bool wasTutorial = _isTutorial;
  _isTutorial = false;
  _isShown = false;
  _hasQueuedShow = false;
  PlayHide(wasTutorial ? _hideTutorialDelay : _hideDelay);
}

void ControlsText::PlayHide(float delay) {
  _isAnimating = true;
  Tweens::Kill(*_canvasGroup);
  UiTweens::Fade(*_canvasGroup, 0, _hideDuration).SetDelay(delay).Unscaled().OnComplete([this] {
    _isAnimating = false;
    _tapAnimation.Stop();
    if (_hand) _hand->UntapImmediate();
  });
}

}  // namespace sv
