/*
 * Polls the orientation at an interval counted in unscaled time, which goes on when the game's
 * time is stopped. On a change it raises one event shared by all listeners, then switches the safe
 * areas below its node off and on.
 */
#include "ui/fitting/orientation_listener.h"

#include "engine/prelude.h"
#include "engine/ui/layout/safe_area.h"

namespace sv {

SV_COMPONENT(OrientationListener);

Event<ScreenOrientation>& OrientationListener::eventOrientationChanged() { return Global<Event<ScreenOrientation>>(); }

void OrientationListener::Describe(Fields& fields) { fields("checkInterval", _checkInterval); }

void OrientationListener::Start() {
  // The orientation at the start counts as known, so no event is raised for it.
  _orientation = Display::orientation();
  _checkTimeLeft = _checkInterval;
}

void OrientationListener::Update() {
  _checkTimeLeft -= Time::unscaledDeltaTime();
  if (_checkTimeLeft > 0) return;
  Check();
  // Starts again from the full interval, so a long frame leads to one check and not several.
  _checkTimeLeft = _checkInterval;
}

void OrientationListener::Check() {
  const ScreenOrientation orientation = Display::orientation();
  if (orientation == _orientation) return;
  Log::Info("[OrientationListener] {} > {}", EnumName(_orientation), EnumName(orientation));
  _orientation = orientation;
  eventOrientationChanged().Raise(orientation);
  for (SafeArea* area : node().GetComponentsInChildren<SafeArea>()) {
    area->SetEnabled(false);
    area->SetEnabled(true);
  }
}

}  // namespace sv
