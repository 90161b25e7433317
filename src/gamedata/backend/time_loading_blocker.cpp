/*
 * Hands the caller an epoch time above zero, and covers the popup while there is none. LoadTime
 * finishes at once or subscribes to the time controller and starts a countdown. The event leads to
 * Finish, which uncovers and calls back; if the countdown in Update ends first, the subscription
 * is dropped and the overlay stays, with its text in place of the icon.
 */
#include "gamedata/backend/time_loading_blocker.h"

#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gamedata/backend/time_controller.h"

namespace sv {

SV_COMPONENT(TimeLoadingBlocker);

void TimeLoadingBlocker::Describe(Fields& fields) {
  fields("canvasGroup", _canvasGroup);
  fields("bg", _bg);
  fields("icon", _icon);
  fields("text", _text);
  fields("loadingTimeout", _loadingTimeout);
}

void TimeLoadingBlocker::Update() {
  if (_timeoutTimeLeft <= 0) return;
  _timeoutTimeLeft -= Time::deltaTime();
  if (_timeoutTimeLeft > 0) return;
  StopWaiting();
  _icon->node().SetActive(false);
  _text->node().SetActive(true);
}

void TimeLoadingBlocker::LoadTime(std::function<void(int)> toCallOnLoad) {
  // A new call replaces a wait still under way, whose callback is then never run.
  StopWaiting();
  _isLoaded = false;
  _toCallOnLoad = std::move(toCallOnLoad);
  if (GetEpochTime() > 0) return Finish();

  Log::Info("[TimeLoadingBlocker] Time is not loaded...");
  SetBlocking(true);
  _timeoutTimeLeft = _loadingTimeout->Value();
  // Subscribed before the request, so that no answer can slip by in between.
  TimeController::EventTimeSet().Subscribe(this, &TimeLoadingBlocker::Finish);
  if (TimeController* controller = TimeController::instance()) controller->TryLoadTime();
}

int TimeLoadingBlocker::GetEpochTime() const { return TimeController::GetAnyEpochTime(); }

void TimeLoadingBlocker::Finish() {
  StopWaiting();
  Log::Info("[TimeLoadingBlocker] Time is loaded.");
  SetBlocking(false);
  _isLoaded = true;
  // The callback is moved out before it runs, so it may call LoadTime again without its new
  // callback being wiped.
  if (const auto callback = std::exchange(_toCallOnLoad, nullptr)) callback(GetEpochTime());
}

void TimeLoadingBlocker::StopWaiting() {
  TimeController::EventTimeSet().Unsubscribe(this);
  _timeoutTimeLeft = 0;
}

void TimeLoadingBlocker::SetBlocking(bool isBlocking) {
  _canvasGroup->SetAlpha(isBlocking ? 1 : 0);
  _canvasGroup->SetInteractable(isBlocking);
  _canvasGroup->SetBlocksPointer(isBlocking);
  _bg->node().SetActive(isBlocking);
  _icon->node().SetActive(isBlocking);
  _text->node().SetActive(false);
}

}  // namespace sv
