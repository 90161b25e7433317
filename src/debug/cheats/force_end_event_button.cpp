/*
 * A start clears the force-end key; a tap sets it on this device alone, creates an EventEnder and
 * reloads the gameplay scene.
 */
#include "debug/cheats/force_end_event_button.h"

#include "core/save/save_controller.h"
#include "debug/cheats/event_ender.h"
#include "debug/cheats/progress_cheats.h"
#include "engine/prelude.h"
#include "liveops/events/events_controller.h"

namespace sv {

SV_COMPONENT(ForceEndEventButton);

void ForceEndEventButton::Start() { SaveController::DeleteKey(EventsController::FORCE_END_EVENT_KEY); }

void ForceEndEventButton::OnClick() {
  BaseButton::OnClick();
  SaveController::SetInt(EventsController::FORCE_END_EVENT_KEY, 1, SaveLocation::LocalOnly);
  // The ender must exist before the load happens, since it subscribes to the scene-loaded event
  // when it is created.
  CreateNode("EventEnder").AddComponent<EventEnder>();
  ReloadGameplayScene("ForceEndEventButton");
}

}  // namespace sv
