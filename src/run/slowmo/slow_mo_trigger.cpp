/*
 * Turns the boulder's passage into start and stop calls on the shared slow motion controller.
 * `OnEntered` handles the types that act on entry, while `Update` polls the area, runs the timer
 * and ends the effect early when the run stops or the boulder slows. `_isTriggered` stays set once
 * fired, and `_isActive` is set while a slow motion begun here is to be ended here.
 */
#include "run/slowmo/slow_mo_trigger.h"

#include "core/controllers/state_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/slowmo/slow_mo_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(SlowMoTrigger);

void SlowMoTrigger::Describe(Fields& fields) {
  fields("timeScale", timeScale);
  fields("slowdownTransitionDuration", slowdownTransitionDuration);
  fields("type", type);
  fields("enableCinematicMode", enableCinematicMode);
  fields("focusTransform", focusTransform);
  fields("minSlowmoSpeed", minSlowmoSpeed);
  fields("duration", duration);
}

void SlowMoTrigger::Start() {
  collider = node().GetComponent<Collider>();
  if (!collider) {
    Log::Error("Missing collider on slo mo trigger?!");
    // Counts as fired, so an entry can no longer start anything.
    _isTriggered = true;
    return;
  }
  if (!collider->isTrigger()) Log::Error("SlowMoTrigger Collider is not a trigger!");
}

void SlowMoTrigger::OnEntered(Collider& other) {
  if (_isTriggered || !other.node().GetComponentInParent<Boulder>()) return;
  const SlowMoController* controller = SlowMoController::instance();
  // Returns before anything is marked, so a later entry can still fire.
  if (controller && controller->isTimeStopped) return;
  switch (type) {
    case SlowMoType::NormalizeOnEnter: return TriggerStop();
    case SlowMoType::SlowOnEnter: return TriggerStart();
    case SlowMoType::Duration:
      TriggerStart();
      // The timer starts with the ease in: of 5 seconds with a 0.5 second transition, about 4.5
      // are at the full slowdown.
      _timeLeft = duration;
      return;
    // Handled in `Update`, which checks the position every frame.
    case SlowMoType::WhileInCollider: return;
  }
}

void SlowMoTrigger::Update() {
  if (!StateController::IsGameRunning()) {
    // `TriggerStop` clears `_isActive`, so this happens once and not on every frame after the run.
    if (_isActive) TriggerStop();
    return;
  }
  const SlowMoController* controller = SlowMoController::instance();
  const Boulder* boulder = Boulder::Instance();
  if (!controller || !boulder || !collider) return;

  // A pause holds the timer, which would otherwise run on, as it counts unscaled time.
  if (type == SlowMoType::Duration && _isActive && !controller->isTimeStopped) {
    _timeLeft -= Time::unscaledDeltaTime();
    if (_timeLeft <= 0) TriggerStop();
  }
  if (type == SlowMoType::WhileInCollider) {
    // Tests the body's position, not its outline, so a boulder that merely touches the edge is not
    // yet inside.
    const bool isInside = collider->Contains(boulder->rigid2d().position());
    if (!_isTriggered && isInside) TriggerStart();
    if (_isActive && !isInside) TriggerStop();
  }
  // Applies to each type that starts slow motion. A stop made above has already cleared
  // `_isActive`, so none is sent twice.
  if (_isActive && Length(boulder->rigid2d().velocity()) < minSlowmoSpeed) TriggerStop();
}

void SlowMoTrigger::TriggerStart() {
  if (_isTriggered) return;
  _isTriggered = true;
  _isActive = true;
  SlowMoController* controller = SlowMoController::instance();
  if (!controller) return;
  const std::optional<Vec2> target =
      focusTransform ? std::optional(focusTransform->transform().position()) : std::nullopt;
  controller->StartSlowMo(timeScale, slowdownTransitionDuration, enableCinematicMode, target);
}

void SlowMoTrigger::TriggerStop() {
  // Set here too because `NormalizeOnEnter` does not pass through `TriggerStart` and must also
  // fire once.
  _isTriggered = true;
  _isActive = false;
  if (SlowMoController* controller = SlowMoController::instance()) controller->StopSlowMo(slowdownTransitionDuration);
}

}  // namespace sv
