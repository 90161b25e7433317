/*
 * Keeps a button visible only while the events controller holds unclaimed events, and on a click
 * opens the first of them in the reward popup. The popup receives two callbacks: one marks that
 * record claimed, the other runs `UpdateState` again, so that the button stays only if more
 * rewards wait.
 */
#include "liveops/events/unclaimed_event_reward_button.h"

#include "engine/prelude.h"
#include "liveops/events/event_info.h"
#include "liveops/events/event_reward_popup.h"
#include "liveops/events/events_controller.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(UnclaimedEventRewardButton);

void UnclaimedEventRewardButton::UpdateState() {
  const EventsController* events = EventsController::instance();
  node().SetActive(events && !events->unclaimedEvents().empty());
}

void UnclaimedEventRewardButton::OnClick() {
  BaseButton::OnClick();
  EventsController* events = EventsController::instance();
  // The list may have emptied since `UpdateState` last ran, and `front()` below needs an entry.
  if (!events || events->unclaimedEvents().empty()) return;
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<EventRewardPopup> popup = popups ? popups->eventRewardPopup() : nullptr;
  if (!popup) return Log::Error("[UnclaimedEventRewardButton] No popup to show the event's reward in.");
  // The record itself, so that the claim lets go of this one even if the list changes meanwhile.
  const std::shared_ptr<EventInfo> record = events->unclaimedEvents().front();
  popup->Show(
      *record, std::string(PLACEMENT),
      [record] {
        if (EventsController* controller = EventsController::instance()) controller->SetEventAsClaimed(*record);
      },
      [self = Ref(this)] {
        // The button may be gone by the time the popup calls back.
        if (self) self->UpdateState();
      });
}

}  // namespace sv
