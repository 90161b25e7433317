/*
 * Passes events, revenue and settings straight to the product-analytics client, keeping no state
 * of its own. Event data and user properties go through the same conversion into the client's
 * value type. `Initialize` sets up the shared client that the other calls then use.
 */
#include "services/analytics/adapters/amplitude_adapter.h"

#include "services/analytics/module/analytics_module_settings.h"

namespace sv {

ClientValues ToClientValues(const EventData& data) {
  ClientValues values;
  for (const auto& [key, value] : data) {
    values.emplace_back(key, std::visit(
                                 [](const auto& held) -> ClientValue {
                                   using Held = std::decay_t<decltype(held)>;
                                   // The two narrow number types are widened, and the rest pass as
                                   // they are. An int 5 becomes a 64-bit 5; a float 0.1 becomes
                                   // the double nearest to that float, about 0.1000000015, not
                                   // 0.1.
                                   if constexpr (std::is_same_v<Held, int>)
                                     return int64_t{held};
                                   else if constexpr (std::is_same_v<Held, float>)
                                     return static_cast<double>(held);
                                   else
                                     return held;
                                 },
                                 value));
  }
  return values;
}

void AmplitudeAdapter::Initialize(const AnalyticsModuleSettings& settings, const std::string& customUserId) {
  ProductAnalyticsClient& client = ProductAnalyticsClient::current();
  client.SetLogging(settings.enableAmplitudeLogs);
  client.Initialize(settings.amplitudeApiKey);
  if (!customUserId.empty()) client.SetUserId(customUserId);
  // The client's options switch things off while the settings switch them on, hence each negation:
  // with `trackCity` true, "disableCity" is set to false.
  client.SetTrackingOption("disableCity", !settings.trackCity);
  client.SetTrackingOption("disableIPAddress", !settings.trackIPAddress);
  client.SetTrackingOption("disableIDFV", !settings.trackIDFV);
  client.SetTrackingOption("disableIDFA", !settings.trackIDFA);
  client.SetTrackingOption("disableCountry", !settings.trackCountry);
  client.SetTrackingOption("disableCarrier", !settings.trackCarrier);
  client.SetTrackingOption("disableADID", !settings.trackAdvertisingId);
}

void AmplitudeAdapter::TrackEvent(const std::string& eventName, const EventData& eventData, const EventData& userData) {
  ProductAnalyticsClient& client = ProductAnalyticsClient::current();
  // The properties are replaced before the event is logged, so that it goes out with this record's
  // values and none left from an earlier call.
  client.ClearUserProperties();
  client.SetUserProperties(ToClientValues(userData));
  client.LogEvent(eventName, ToClientValues(eventData));
}

void AmplitudeAdapter::UploadEvents() { ProductAnalyticsClient::current().UploadEvents(); }

void AmplitudeAdapter::TrackRevenue(const std::string& itemId, int quantity, float priceInUSD) {
  ProductAnalyticsClient::current().LogRevenue(itemId, quantity, priceInUSD);
}

}  // namespace sv
