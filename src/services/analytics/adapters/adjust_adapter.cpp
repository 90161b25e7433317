/*
 * Sends events to the attribution client and brings its attributions back to the main thread. An
 * event passes the service switch first; a progression event must also be recent enough after the
 * install and not yet sent. Sent progression names are kept in memory and in the preferences, so
 * the limit of one each outlasts a restart. Attributions go the other way through a shared
 * hand-over, which queues them and calls the module's callback one at a time.
 */
#include "services/analytics/adapters/adjust_adapter.h"

#include <deque>

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/scene/task.h"
#include "engine/scene/wait.h"
#include "engine/storage/prefs.h"
#include "services/analytics/a_scriptable_tracker.h"
#include "services/analytics/json_list_utility.h"
#include "services/analytics/module/analytics_module.h"
#include "services/analytics/module/analytics_module_settings.h"
#include "services/analytics/module/analytics_module_tracker.h"

namespace sv {
namespace {

// The last day that still counts: a progression event goes out on day 3 after the install and is
// refused on day 4.
constexpr int PROGRESSION_DAYS = 3;

// Spaces around the name are ignored, but case matters. None for an unknown name.
std::optional<int> ProgressionValue(std::string_view name) {
  static constexpr std::pair<std::string_view, EProgressionEvent> NAMES[] = {
      {"D3PROGRESSION_TOP_5", EProgressionEvent::D3PROGRESSION_TOP_5},
      {"D3PROGRESSION_TOP_20", EProgressionEvent::D3PROGRESSION_TOP_20},
      {"D3PROGRESSION_TOP_50", EProgressionEvent::D3PROGRESSION_TOP_50},
  };
  for (const auto& [spelling, value] : NAMES) {
    if (Trim(name) == spelling) return static_cast<int>(value);
  }
  return std::nullopt;
}

/// A revenue's amount: a number, or a text that holds one.
std::optional<double> AmountOf(const EventData::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber<double>(Trim(*text));
  // A bool is arithmetic in C++, so without this check true would become an amount of 1.
  if (std::holds_alternative<std::monostate>(value) || std::holds_alternative<bool>(value)) return std::nullopt;
  return std::visit(
      [](const auto& number) -> std::optional<double> {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(number)>>) return static_cast<double>(number);
        return std::nullopt;
      },
      value);
}

}  // namespace

/// Brings attributions from the client's thread to the main one, and hands them on one after another.
struct AdjustAdapter::Handover {
  // The pointer is taken by value so that the coroutine keeps the hand-over alive across its
  // waits, even when the adapter has gone.
  static Task<> HandOn(std::shared_ptr<Handover> handover) {
    while (handover->isAlive && !handover->pending.empty()) {
      // The delay is cut to whole milliseconds, so 1.2345 waits 1.234 seconds. It is waited anew
      // before each attribution.
      co_await RealSeconds(std::floor(handover->delaySeconds * 1000) / 1000);
      // The adapter may have been destroyed during the wait, and the callback must not run after
      // that.
      if (!handover->isAlive) co_return;
      const Attribution attribution = handover->pending.front();
      // Removed before the callback runs, so an attribution that arrives during the callback
      // simply joins the end of the queue and is taken by this same loop.
      handover->pending.pop_front();
      handover->onAttributionChanged(attribution);
    }
    // No wait lies between finding the queue empty and this reset, so nothing can arrive in
    // between and be left without a loop to hand it on.
    handover->isHandingOn = false;
  }

  void Arrive(const Attribution& attribution) {
    pending.push_back(attribution);
    // Only the first arrival starts a loop; later ones are picked up by the one that runs. Two
    // loops at once would wait side by side instead of one after another.
    if (!std::exchange(isHandingOn, true)) HandOn(shared_from_this());
  }

  std::shared_ptr<Handover> shared_from_this() { return self.lock(); }

  std::function<void(const Attribution&)> onAttributionChanged;
  float delaySeconds = 0;
  std::deque<Attribution> pending;
  // Weak, since an owning pointer to itself would keep the hand-over from ever being freed. It
  // must be set before the first `Arrive`.
  std::weak_ptr<Handover> self;
  bool isHandingOn = false;
  bool isAlive = true;
};

AdjustAdapter::AdjustAdapter(std::shared_ptr<AnalyticsModuleSettings> settings,
                             std::shared_ptr<AnalyticsModuleTracker> analyticsTracker)
    : m_settings(std::move(settings)), m_analyticsTracker(std::move(analyticsTracker)) {
  const std::string stored = Prefs::GetString(PROGRESSION_EVENTS_TRACKED_KEY, "{}");
  for (const Json& name : JsonListUtility::FromJson(stored)) {
    // Entries that are not text are skipped.
    if (name.is_string()) m_progressionEventsTracked.push_back(name.get<std::string>());
  }
}

AdjustAdapter::~AdjustAdapter() {
  // There is no hand-over when the service is off. The flag is needed besides the release of the
  // pointer, because a waiting `HandOn` still owns the hand-over.
  if (m_handover) m_handover->isAlive = false;
}

void AdjustAdapter::Initialize(std::function<void(const Attribution&)> onAttributionChanged) {
  if (!m_settings->enableAdjust) return;
  // The hand-over is complete before the client starts, since an attribution may be reported from
  // another thread as soon as it runs.
  m_handover = std::make_shared<Handover>();
  m_handover->self = m_handover;
  m_handover->onAttributionChanged = std::move(onAttributionChanged);
  m_handover->delaySeconds = m_settings->simulateDelayForInstallParameters;
  AttributionClient::current().Start({
      .appToken = m_settings->adjustAppToken(),
      .environment = m_settings->adjustEnvironment,
      .allowSuppressLogLevel = true,
      .logLevel = m_settings->adjustLogLevel,
      .sendInBackground = true,
      .eventBuffering = true,
      .urlStrategy = "india",
      .needsCost = true,
      .onAttributionChanged = [this](const Attribution& attribution) { AttributionChangedDelegate(attribution); },
  });
}

void AdjustAdapter::AttributionChangedDelegate(const Attribution& attribution) {
  // Any thread: only the hand-over is touched, and that on the main thread.
  Engine::Post([handover = std::weak_ptr(m_handover), attribution] {
    if (const auto alive = handover.lock(); alive && alive->isAlive) alive->Arrive(attribution);
  });
}

bool AdjustAdapter::IsProgressionEvent(std::string_view eventName) {
  // Any whole number counts, not just the three known values: "42" is treated as a progression
  // event too.
  if (ParseNumber<int>(Trim(eventName))) return true;
  // A list counts only if each of its names is known: "D3PROGRESSION_TOP_5, D3PROGRESSION_TOP_20"
  // passes, but one unknown name makes the whole text an ordinary event.
  const std::vector<std::string> names = Split(eventName, ',');
  return !names.empty() &&
         std::ranges::all_of(names, [](const std::string& name) { return ProgressionValue(name).has_value(); });
}

bool AdjustAdapter::IsEventToken(std::string_view token) {
  const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // "abc123" passes. "123456" does not, as it would be read as a number and so fall under the
  // progression limits.
  return token.size() == 6 && std::ranges::all_of(token, [&](char c) { return isLetter(c) || isDigit(c); }) &&
         std::ranges::any_of(token, isLetter);
}

bool AdjustAdapter::CanTrackEvent(const std::string& eventName) {
  // With the service off its client was never started, so nothing may reach it.
  if (!m_settings->enableAdjust) return false;
  if (!IsProgressionEvent(eventName)) return true;
  return CanTrackProgressionEvent(eventName);
}

bool AdjustAdapter::CanTrackProgressionEvent(const std::string& eventName) {
  if (m_analyticsTracker->daysAfterInstall() > PROGRESSION_DAYS) return false;
  // The whole text is compared, so "3005" and "D3PROGRESSION_TOP_5" are remembered as two
  // different events, and so is a list of names.
  return std::ranges::find(m_progressionEventsTracked, eventName) == m_progressionEventsTracked.end();
}

void AdjustAdapter::TrackEvent(const std::string& eventName, EventData parameters) {
  if (!CanTrackEvent(eventName)) return;
  AttributionClient::Event event{.token = eventName};
  if (const EventData::Value* price = parameters.Find("price")) {
    const EventData::Value* currency = parameters.Find("currency");
    // A queued price comes back as text. One that holds no number sends the event without revenue.
    if (currency) {
      event.revenue = AmountOf(*price);
      // The currency is set only along with an amount. A price of "4.99" with "USD" gives a
      // revenue of 4.99 in USD.
      if (event.revenue) event.currency = EventData::TextOf(*currency).value_or("");
    }
    if (const EventData::Value* transaction = parameters.Find("transactionId")) {
      event.transactionId = EventData::TextOf(*transaction).value_or("");
    }
    // `price` and `currency` point into `parameters`, so the entries may go only after their last
    // use. Without a price this block is skipped, and a currency or transaction id stays among the
    // callback parameters.
    parameters.Remove("price");
    parameters.Remove("currency");
    parameters.Remove("transactionId");
  }
  for (const auto& [key, value] : parameters) {
    // The client takes only text here, so a null value is sent as the word "null".
    event.callbackParameters.emplace_back(key, EventData::TextOf(value).value_or("null"));
  }
  AttributionClient::current().TrackEvent(event);
  if (!IsProgressionEvent(eventName)) return;
  // Remembered under the same spelling that `CanTrackProgressionEvent` looks up, and stored at
  // once so that the next start knows it.
  m_progressionEventsTracked.push_back(eventName);
  Prefs::SetString(PROGRESSION_EVENTS_TRACKED_KEY, JsonListUtility::ToJson(m_progressionEventsTracked));
}

}  // namespace sv
