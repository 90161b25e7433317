#include "debug/cheats/event_ender.h"

#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "liveops/events/events_controller.h"

namespace sv {

SV_COMPONENT(EventEnder);

void EventEnder::OnCreate() {
  Scenes::MakePersistent(node());
  // At once: the reload that follows the tap comes at the end of this frame, before this could start.
  Scenes::loaded().Subscribe(this, &EventEnder::OnSceneLoaded);
}

void EventEnder::OnSceneLoaded() {
  Log::Info("[EventEnder] Scene reloaded.");
  Scenes::loaded().Unsubscribe(this);
  CallNextFrame(*this, [this] {
    EventsController* events = EventsController::instance();
    if (!events) return;
    Log::Info("[EventEnder] Waiting for EventsController.");
    events->EventUnclaimedAdded.Subscribe(this, &EventEnder::OnEventUnclaimedAdded);
    // The controller outlived the reload with the event it read at the launch: it must ask the server again.
    events->ForceReload();
  });
}

void EventEnder::OnEventUnclaimedAdded() {
  Log::Info("[EventEnder] State changed.");
  if (EventsController* events = EventsController::instance()) events->EventUnclaimedAdded.Unsubscribe(this);
  SaveController::DeleteKey(EventsController::FORCE_END_EVENT_KEY);
  Destroy(node());
}

}  // namespace sv
