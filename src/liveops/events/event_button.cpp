/*
 * Opens the event garage on a click, or first has the events controller load the event and waits
 * for it. OnClick tries to open at once; failing that, it blocks input and starts a countdown that
 * Update runs down. The controller's state change ends the wait early and tries the garage once
 * more. `_loadingTimeLeft` is the whole state of the wait: above 0 means that input is blocked on
 * this button's account, and StopWaiting is the way out that also unblocks it.
 */
#include "liveops/events/event_button.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "liveops/events/event_info.h"
#include "liveops/events/events_controller.h"
#include "run/level_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(EventButton);

void EventButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("loadingTimeoutTime", loadingTimeoutTime);
}

void EventButton::OnCreate() {
  BaseButton::OnCreate();
  Initialize();
}

void EventButton::Initialize() {
  if (EventsController* events = EventsController::instance()) {
    events->EventStateChange.Subscribe(this, &EventButton::OnStateChange);
  }
  _isInitialized = true;
}

// Also reached while no wait runs; the check keeps it from unblocking input that this button did
// not block.
void EventButton::OnDisable() {
  // Its frames stop: a wait cut short so must not leave the screen held.
  if (isWaiting()) StopWaiting();
}

void EventButton::OnDestroy() {
  // The subscription holds this object, so it has to go before the button does.
  if (EventsController* events = EventsController::instance()) events->EventStateChange.Unsubscribe(this);
}

void EventButton::UpdateState() {
  if (!_isInitialized) return Initialize();
  const EventsController* events = EventsController::instance();
  LevelController* levels = LevelController::instance();
  if (!events || !levels) return node().SetActive(false);
  // Without a configured level the event counts as unlocked with level 1.
  const int unlock = events->eventUnlockLevel() ? events->eventUnlockLevel()->Value() : 1;
  node().SetActive(std::ranges::find(levels->unlockedLevels(), unlock) != levels->unlockedLevels().end());
}

// The result tells OnClick whether the click is dealt with, not whether the garage opened: false
// sends it on to loading.
bool EventButton::TryOpenEventGarage() {
  const EventsController* events = EventsController::instance();
  const bool isActive = events && events->isEventActive();
  const bool canShow = events && events->eventInfo() && events->eventInfo()->CanShowEvent();
  Log::Info("Event Loaded: {} > {}", isActive ? "True" : "False", canShow ? "True" : "False");
  if (!isActive || !canShow) return false;
  const Ref<UIController> ui = UIController::instance();
  // The switch would be dropped, leaving the hub in event mode.
  if (ui && ui->isAnimating()) {
    Log::Info("[EventButton] Ignored while the screens switch.");
    // True although nothing opened, since the event is ready and a load with blocked input would
    // be pointless.
    return true;
  }
  // Set before the screen switch, so the garage comes up with event mode already on.
  StateController::SetEventMode(true);
  if (ui) ui->SetActiveScreen(ScreenType::EventGarage);
  return true;
}

void EventButton::OnClick() {
  BaseButton::OnClick();
  if (TryOpenEventGarage()) return;
  EventsController* events = EventsController::instance();
  if (!events) return Log::Error("[EventButton] No events controller: the event cannot be loaded.");
  // A load already under way is joined instead of started again; the wait below is the same for
  // both.
  if (!events->isLoading()) events->LoadEvents();
  Log::Info("Blocking Input");
  if (const Ref<UIController> ui = UIController::instance()) ui->BlockInput(true, "");
  // A missing variable gives 0, which the next check ends at once, so input is not left blocked
  // without a countdown.
  _loadingTimeLeft = loadingTimeoutTime ? static_cast<float>(loadingTimeoutTime->Value()) : 0;
  // A wait of nothing is over at once.
  if (_loadingTimeLeft <= 0) StopWaiting();
}

void EventButton::OnStateChange() {
  if (!isWaiting()) return;
  // The wait ends before the garage is tried, so input is released whatever the outcome, and an
  // OnDisable caused by the screen change finds no wait to stop. A load that yields no showable
  // event leaves the player where they were.
  StopWaiting();
  TryOpenEventGarage();
}

void EventButton::Update() {
  if (!isWaiting()) return;
  // Unscaled time lets the wait run out even while the game's time scale is 0.
  _loadingTimeLeft -= Time::unscaledDeltaTime();
  // One that lands on exactly 0 is over too: it would otherwise hold input for good.
  if (_loadingTimeLeft <= 0) StopWaiting();
}

void EventButton::StopWaiting() {
  // Any value not above 0 means no wait; resetting it first keeps isWaiting false during the
  // unblock call.
  _loadingTimeLeft = -1;
  if (const Ref<UIController> ui = UIController::instance()) ui->UnblockInput();
}

void EventButton::ShowFailedToLoadPopup() {
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<GenericTextPopup> popup = popups ? popups->genericTextPopup() : nullptr;
  if (!popup) return Log::Error("[EventButton] No popup to say that the event could not be loaded.");
  popup->Show(SVLocalization::GetTranslation("FAILED_EVENT_LOAD_TITLE"),
              SVLocalization::GetTranslation("FAILED_EVENT_LOAD_DESC"));
}

}  // namespace sv
