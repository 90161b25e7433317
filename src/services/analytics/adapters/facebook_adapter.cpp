#include "services/analytics/adapters/facebook_adapter.h"

#include "engine/base/strings.h"
#include "engine/device/analytics_clients.h"
#include "services/analytics/adapters/amplitude_adapter.h"
#include "services/analytics/module/analytics_module_settings.h"

namespace sv {
namespace {

/// A number, or a text that holds one.
std::optional<double> DecimalOf(const EventData::Value& value) {
  if (std::holds_alternative<bool>(value)) return std::nullopt;
  const std::optional<std::string> text = EventData::TextOf(value);
  return text ? ParseNumber<double>(Trim(*text)) : std::nullopt;
}

}  // namespace

void FacebookAdapter::Initialize(const AnalyticsModuleSettings& settings) {
  m_isEnabled = settings.enableFacebook;
  if (!m_isEnabled) return;
  SocialEventsClient& client = SocialEventsClient::current();
  client.SetAutoLogAppEventsEnabled(true);
  client.Initialize({.appId = settings.facebookAppId}, [this] {
    SocialEventsClient& ready = SocialEventsClient::current();
    ready.SetAutoLogAppEventsEnabled(true);
    ready.SetAdvertiserTrackingEnabled(advertiserTracking);
    ready.ActivateApp();
  });
}

void FacebookAdapter::SetCollectAdvertiserID(bool collect) {
  SocialEventsClient::current().SetAdvertiserIDCollectionEnabled(collect);
}

void FacebookAdapter::TrackEvent(const std::string& eventName, const EventData& parameters) {
  // With the service off its client was never started, so nothing may reach it.
  if (!m_isEnabled) return;
  SocialEventsClient& client = SocialEventsClient::current();
  const ClientValues values = ToClientValues(parameters);
  client.LogAppEvent(eventName, std::nullopt, values);
  const EventData::Value* price = parameters.Find("price");
  const EventData::Value* currency = parameters.Find("currency");
  if (!price || !parameters.Find("pack") || !currency) return;
  // A queued price comes back as text; one that holds no number makes no purchase.
  const std::optional<double> amount = DecimalOf(*price);
  if (!amount) return;
  const auto* currencyText = std::get_if<std::string>(currency);
  client.LogPurchase(*amount, currencyText ? *currencyText : "", values);
}

}  // namespace sv
