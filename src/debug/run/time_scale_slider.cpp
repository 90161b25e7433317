#include "debug/run/time_scale_slider.h"

#include "engine/prelude.h"
#include "run/slowmo/slow_mo_controller.h"

namespace sv {
namespace {

// A node's end disables its components with every switch above them still on; a panel that closes has one off.
bool IsBeingDestroyed(const Component& component) {
  if (!component.enabled()) return false;
  for (const Node* node = &component.node(); node; node = node->parent()) {
    if (!node->activeSelf()) return false;
  }
  return true;
}

}  // namespace

SV_COMPONENT(TimeScaleSlider);

void TimeScaleSlider::Describe(Fields& fields) {
  DebugScaleSlider::Describe(fields);
  fields("minTimeScale", minTimeScale);
  fields("maxTimeScale", maxTimeScale);
}

void TimeScaleSlider::OnDisable() {
  // Applied then, a stopped game would run on under its pause, and a scene that goes would hand the scale on.
  if (IsBeingDestroyed(*this)) return;
  SlowMoController* slowMo = SlowMoController::instance();
  if (slowMo ? slowMo->isTimeStopped : Time::timeScale() == 0) return;
  // The physics step follows the time scale: `SlowMoController::defaultFixedDeltaTime` times it.
  Time::SetTimeScale(_pendingScale);
}

}  // namespace sv
