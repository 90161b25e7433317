/*
 * Runs the asking for a rating, from the rule that decides when to ask to the popups that follow.
 * An attempt triggers the rule, whose first action is the flow; answers are registered in the
 * event database, and the second action rebuilds the rule from the new counts. Those counts carry
 * the state from one asking to the next, across restarts too. The constructor must fetch the
 * counters before the first UpdateRule, which reads them through pointers.
 */
#include "services/rateme/rate_me.h"

#include "engine/base/global.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "services/rateme/feedback_sender.h"
#include "services/rateme/in_game_popup.h"
#include "services/rateme/rate_me_settings.h"
#include "services/rateme/rate_me_tracker.h"
#include "services/rateme/system_popup.h"
#include "services/rules/scriptable_rules.h"

namespace sv {
namespace {

struct Module {
  RateMeInstance instance{
      Content::Get<RateMeSettings>(fmt::format("{}/{}", RateMeSettings::PATH_IN_RESOURCES, RateMeSettings::ASSET_NAME)),
      EventDatabase(std::string(RateMe::DATABASE_ID))};
};

std::string_view ResponseName(FeedbackPopup::EResponse response) {
  switch (response) {
    case FeedbackPopup::EResponse::RATE: return "RATE";
    case FeedbackPopup::EResponse::SEND: return "SEND";
    case FeedbackPopup::EResponse::REMIND_ME_LATER: return "REMIND_ME_LATER";
  }
  return "";
}

void DestroyNow(const Ref<Node>& node) {
  if (!node) return;
  // Destruction waits for the frame's end, and a closed popup should not be drawn again.
  node->SetActive(false);
  Destroy(*node);
}

}  // namespace

RateMeInstance& RateMe::instance() { return Global<Module>().instance; }

RateMeInstance::RateMeInstance(RateMeSettings& settings, EventDatabase database)
    : settings(settings), database(std::move(database)) {
  // The reset comes before the install counter is checked, so the install is registered anew
  // below. The parameter has been moved from, hence this->.
  if (settings.resetOnNextExecution()) this->database.ResetAllMetaData();
  gameInstalledEvent = &Counter(GAME_INSTALLED_EVENT_NAME);
  if (!gameInstalledEvent->hasBeenRegistered()) TriggerEvent(GAME_INSTALLED_EVENT_NAME);
  m_systemPopupShownEvent = &Counter(SYSTEM_POPUP_SHOWN_EVENT_NAME);
  m_remindMeLaterRequestedEvent = &Counter(REMIND_ME_LATER_REQUESTED_EVENT_NAME);
  m_dontShowAgainRequestedEvent = &Counter(DONT_SHOW_AGAIN_REQUESTED_EVENT_NAME);
  m_feedbackSentEvent = &Counter(FEEDBACK_SENT_EVENT_NAME);
  UpdateRule();
}

// The rule alone is not enough: once the askings have ended it holds a TrueCondition. The counters
// are also read afresh here, so an event registered since the last UpdateRule counts at once.
bool RateMeInstance::canBeShown() const { return m_rule->canBeTriggered() && DoWeStillAllowThePopupToBeShown(); }

bool RateMeInstance::DoWeStillAllowThePopupToBeShown() const {
  if (!settings.inGamePopupFlow.isEnabled) return true;
  if (m_feedbackSentEvent->hasBeenRegistered()) return false;
  // With one first and two retriggering conditions the size is 3: reminder counts 0 to 2 still
  // allow an asking, and 3 ends them.
  if (m_remindMeLaterRequestedEvent->registerCount() >= static_cast<int>(settings.conditions().size())) return false;
  if (m_dontShowAgainRequestedEvent->hasBeenRegistered()) return false;
  return !m_systemPopupShownEvent->hasBeenRegistered();
}

void RateMeInstance::UpdateRule() {
  const auto& conditions = settings.conditions();
  const int reminders = m_remindMeLaterRequestedEvent->registerCount();
  // With the in-game flow off, a count kept from a time it was on may run past the conditions: ask no more then.
  if (!DoWeStillAllowThePopupToBeShown() || reminders >= static_cast<int>(conditions.size())) {
    m_rule->condition = std::make_shared<TrueCondition>();
    m_rule->actions = {std::make_shared<DummyAction>()};
    return;
  }
  // The number of reminders is the index: 0 picks the first condition, 1 the first retriggering
  // one. The check above keeps it in range.
  m_rule->condition = conditions[reminders];
  auto flow = settings.inGamePopupFlow.isEnabled
                  ? std::function<Task<>()>([this] { return StartInGamePopupFlowAsync(); })
                  : std::function<Task<>()>([this] { return OpenSystemPopupAsync(); });
  // The rebuild is listed after the flow, as it needs the counts the flow has registered. Both
  // lambdas hold this, so the instance must stay in place as long as the rule can run them.
  m_rule->actions = {std::make_shared<SimpleAsyncAction>(std::move(flow)),
                     std::make_shared<SimpleAction>([this] { UpdateRule(); })};
}

Task<> RateMeInstance::TryShowPopupAsync() { co_await Rule<>::TryTriggerAsync(m_rule); }

// Saved at once, so an answer is not lost if the game is closed right after. The rule stays as it
// was until UpdateRule runs.
void RateMeInstance::TriggerEvent(std::string_view name) {
  database.Register(std::string(name));
  database.Save();
}

void RateMeInstance::ResetEvent(std::string_view name) { database.ResetMetaData(std::string(name)); }

void RateMeInstance::ResetAllConditions() {
  database.ResetAllMetaData();
  // The reset cleared the install too; registering it again makes the time since install count
  // from now.
  TriggerEvent(GAME_INSTALLED_EVENT_NAME);
  UpdateRule();
}

Task<> RateMeInstance::StartInGamePopupFlowAsync() {
  const Ref<Node> canvas = Instantiate(*settings.inGamePopupFlow.canvas);
  canvas->SetName("Rate Me Canvas");
  try {
    // The canvas goes away whether the popups finish or fail, and a failure still reaches the
    // caller.
    co_await OpenRequestPopupAsync(canvas);
  } catch (...) {
    DestroyNow(canvas);
    throw;
  }
  DestroyNow(canvas);
}

Task<> RateMeInstance::OpenRequestPopupAsync(Ref<Node> canvas) {
  RateMeTracker& tracker = *settings.tracker();
  tracker.OnRequestPopupShown();
  const Ref<RequestPopup> popup = Instantiate(*settings.inGamePopupFlow.requestPopup, {.parent = canvas.get()});
  co_await popup->OpenAsync();
  // Copied out first, as the popup is destroyed before the answer is handled.
  const RequestPopup::EResponse response = popup->response;
  DestroyNow(Ref<Node>(popup->node()));
  switch (response) {
    case RequestPopup::EResponse::POSITIVE:
      tracker.OnRequestPopupPositiveResponse();
      co_await OpenSystemPopupAsync();
      break;
    case RequestPopup::EResponse::NEGATIVE:
      tracker.OnRequestPopupNegativeResponse();
      co_await OpenFeedbackPopupAsync(canvas);
      break;
    case RequestPopup::EResponse::REMIND_ME_LATER:
      tracker.OnRequestPopupLaterResponse();
      TriggerEvent(REMIND_ME_LATER_REQUESTED_EVENT_NAME);
      break;
    case RequestPopup::EResponse::DONT_SHOW_AGAIN:
      tracker.OnRequestPopupDontShowAgainResponse();
      TriggerEvent(DONT_SHOW_AGAIN_REQUESTED_EVENT_NAME);
      break;
  }
}

Task<> RateMeInstance::OpenFeedbackPopupAsync(Ref<Node> canvas) {
  RateMeTracker& tracker = *settings.tracker();
  tracker.OnFeedbackPopupShown();
  // Settings are valid without a feedback popup, so its absence shows up here; the throw ends the
  // attempt once the canvas has been removed.
  if (!settings.inGamePopupFlow.feedbackPopup) throw std::runtime_error("the rate-me settings have no feedback popup");
  const Ref<FeedbackPopup> popup = Instantiate(*settings.inGamePopupFlow.feedbackPopup, {.parent = canvas.get()});
  co_await popup->OpenAsync();
  const FeedbackPopup::EResponse response = popup->response;
  const std::string text = popup->rant();
  DestroyNow(Ref<Node>(popup->node()));
  switch (response) {
    case FeedbackPopup::EResponse::RATE:
      tracker.OnFeedbackPopupRateResponse();
      co_await OpenSystemPopupAsync();
      break;
    case FeedbackPopup::EResponse::SEND:
      tracker.OnFeedbackPopupSendResponse();
      TriggerEvent(FEEDBACK_SENT_EVENT_NAME);
      break;
    case FeedbackPopup::EResponse::REMIND_ME_LATER:
      tracker.OnFeedbackPopupLaterResponse();
      TriggerEvent(REMIND_ME_LATER_REQUESTED_EVENT_NAME);
      break;
  }
  // Typed text is sent whichever button closed the popup, and the button's name goes with it.
  if (!text.empty())
    FeedbackSender::Send(settings.inGamePopupFlow.slackWebhookURL, text, std::string(ResponseName(response)));
}

Task<> RateMeInstance::OpenSystemPopupAsync() {
  RateMeTracker& tracker = *settings.tracker();
  // Set before the prompt opens, since the tracker ignores a pause it does not expect. Cleared
  // below when no prompt appeared, or a later, unrelated pause would be taken for it.
  tracker.expectOnApplicationPause = true;
  AndroidSystemPopup prompt;
  const bool wasShown = co_await prompt.OpenAsync();
  if (wasShown) {
    tracker.OnSystemPopupShown();
    TriggerEvent(SYSTEM_POPUP_SHOWN_EVENT_NAME);
  } else {
    tracker.expectOnApplicationPause = false;
  }
}

}  // namespace sv
