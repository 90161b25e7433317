/*
 * Implements the local analytics clients, which turn each call into a line of text and append it
 * to one shared list. The four clients and that list live in a single global object, where
 * `current` looks a client up and `Use` replaces it. Replacing a client leaves the lines already
 * recorded in place.
 */
#include "engine/device/analytics_clients.h"

#include <fmt/format.h>

#include "engine/base/global.h"

namespace sv {
namespace {

// Picks the overload by the type held. Texts are quoted, so the text "3" and the number 3 stay
// distinct.
std::string Describe(const ClientValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int64_t number) const { return fmt::format("{}", number); }
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
  };
  return std::visit(Text(), value);
}

// The list is appended to without a lock and is not trimmed here, so it grows with each recorded
// call.
void Record(std::string_view client, std::string_view call) {
  AnalyticsClients::calls().push_back(fmt::format("{} {}", client, call));
}

// Each client starts as the base class itself, whose virtual methods do the recording.
struct Installed {
  std::unique_ptr<ProductAnalyticsClient> product = std::make_unique<ProductAnalyticsClient>();
  std::unique_ptr<AppAnalyticsClient> app = std::make_unique<AppAnalyticsClient>();
  std::unique_ptr<AttributionClient> attribution = std::make_unique<AttributionClient>();
  std::unique_ptr<SocialEventsClient> social = std::make_unique<SocialEventsClient>();
  std::vector<std::string> calls;
};

}  // namespace

std::string DescribeValues(const ClientValues& values) {
  std::string text;
  // The separator depends on whether anything is written yet, so there is no leading space. No
  // values give an empty text, which callers show as `{}`.
  for (const auto& [name, value] : values)
    text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, Describe(value));
  return text;
}

std::vector<std::string>& AnalyticsClients::calls() { return Global<Installed>().calls; }

ProductAnalyticsClient& ProductAnalyticsClient::current() { return *Global<Installed>().product; }
// The former client is destroyed, so a reference taken from `current` earlier dangles. The new one
// must not be null, since `current` dereferences it. The same holds for the other three clients.
void ProductAnalyticsClient::Use(std::unique_ptr<ProductAnalyticsClient> client) {
  Global<Installed>().product = std::move(client);
}

void ProductAnalyticsClient::SetLogging(bool isEnabled) { Record("product", fmt::format("setLogging {}", isEnabled)); }
void ProductAnalyticsClient::Initialize(const std::string& apiKey) {
  // The key says which project the events go to, and is no secret of the player's.
  Record("product", fmt::format("init {}", apiKey));
}
void ProductAnalyticsClient::SetUserId(const std::string& userId) { Record("product", "setUserId " + userId); }
void ProductAnalyticsClient::SetTrackingOption(const std::string& option, bool isDisabled) {
  Record("product", fmt::format("setTrackingOption {}={}", option, isDisabled));
}
// No properties are stored here, so clearing them only adds a line.
void ProductAnalyticsClient::ClearUserProperties() { Record("product", "clearUserProperties"); }
void ProductAnalyticsClient::SetUserProperties(const ClientValues& properties) {
  Record("product", fmt::format("setUserProperties {{{}}}", DescribeValues(properties)));
}
void ProductAnalyticsClient::LogEvent(const std::string& name, const ClientValues& properties) {
  // In a format string `{{` and `}}` print single braces, so `{{{}}}` puts the values between
  // braces.
  Record("product", fmt::format("logEvent {} {{{}}}", name, DescribeValues(properties)));
}
// The price is written as given, not multiplied: 2 of "gems" at 1.99 gives `logRevenue gems 2
// 1.99`.
void ProductAnalyticsClient::LogRevenue(const std::string& productId, int quantity, double price) {
  Record("product", fmt::format("logRevenue {} {} {}", productId, quantity, price));
}
void ProductAnalyticsClient::UploadEvents() { Record("product", "uploadEvents"); }

AppAnalyticsClient& AppAnalyticsClient::current() { return *Global<Installed>().app; }
void AppAnalyticsClient::Use(std::unique_ptr<AppAnalyticsClient> client) {
  Global<Installed>().app = std::move(client);
}

void AppAnalyticsClient::CheckAndFixDependencies(std::function<void(const std::string& status)> onAnswer) {
  // Recorded before the answer, so whatever the callback logs comes after this line.
  Record("app", "checkDependencies");
  onAnswer("Available");
}

void AppAnalyticsClient::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  ClientValues values;
  for (const auto& [key, value] : parameters) {
    // The two variants are different types, so the held number or text is taken out and wrapped
    // again for `DescribeValues` to accept it.
    values.emplace_back(key, std::visit([](const auto& held) { return ClientValue(held); }, value));
  }
  Record("app", fmt::format("logEvent {} {{{}}}", name, DescribeValues(values)));
}

AttributionClient& AttributionClient::current() { return *Global<Installed>().attribution; }
void AttributionClient::Use(std::unique_ptr<AttributionClient> client) {
  Global<Installed>().attribution = std::move(client);
}

void AttributionClient::Start(const Config& setup) {
  // From here on `isStarted` is true; a second start replaces the whole config. The attribution
  // callback is stored with it but not called here.
  config = setup;
  Record("attribution",
         fmt::format("start {} environment={} logLevel={} urlStrategy={}", setup.appToken,
                     static_cast<int>(setup.environment), static_cast<int>(setup.logLevel), setup.urlStrategy));
}

void AttributionClient::TrackEvent(const Event& event) {
  // Each optional part brings its own leading space, so an absent one leaves no gap. Token "abc"
  // with 1.5 USD and transaction "T1" gives `trackEvent abc revenue=1.5 USD transaction=T1 {}`. A
  // revenue of zero is still written, since the test is for presence.
  std::string revenue;
  if (event.revenue) revenue = fmt::format(" revenue={} {}", *event.revenue, event.currency);
  if (!event.transactionId.empty()) revenue += " transaction=" + event.transactionId;
  Record("attribution",
         fmt::format("trackEvent {}{} {{{}}}", event.token, revenue, DescribeValues(event.callbackParameters)));
}

SocialEventsClient& SocialEventsClient::current() { return *Global<Installed>().social; }
void SocialEventsClient::Use(std::unique_ptr<SocialEventsClient> client) {
  Global<Installed>().social = std::move(client);
}

void SocialEventsClient::Initialize(const Setup& setup, std::function<void()> onReady) {
  // The line goes in before `onReady` runs, so calls made from that callback are listed after
  // `init`. Of the setup, only the app id and locale are written.
  Record("social", fmt::format("init {} locale={}", setup.appId, setup.locale));
  onReady();
}
void SocialEventsClient::SetAutoLogAppEventsEnabled(bool isEnabled) {
  Record("social", fmt::format("setAutoLogAppEvents {}", isEnabled));
}
void SocialEventsClient::SetAdvertiserTrackingEnabled(bool isEnabled) {
  Record("social", fmt::format("setAdvertiserTracking {}", isEnabled));
}
void SocialEventsClient::SetAdvertiserIDCollectionEnabled(bool isEnabled) {
  Record("social", fmt::format("setAdvertiserIdCollection {}", isEnabled));
}
void SocialEventsClient::ActivateApp() { Record("social", "activateApp"); }
void SocialEventsClient::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const ClientValues& parameters) {
  // With a value of 2.5 and no parameters an event "Win" reads `logAppEvent Win 2.5 {}`, and
  // without the value `logAppEvent Win {}`.
  Record("social", fmt::format("logAppEvent {}{} {{{}}}", name, valueToSum ? fmt::format(" {}", *valueToSum) : "",
                               DescribeValues(parameters)));
}
void SocialEventsClient::LogPurchase(double amount, const std::string& currency, const ClientValues& parameters) {
  Record("social", fmt::format("logPurchase {} {} {{{}}}", amount, currency, DescribeValues(parameters)));
}

}  // namespace sv
