/*
 * Keeps what is known of where an install came from and turns it into user properties. The first
 * attribution to arrive fills both m_adjustInit and m_adjustAct, and later ones change only the
 * second. Populate reports both, then adds either the older conversion data found in the
 * preferences or, when there is none, the same kind of properties derived from the first
 * attribution. WaitUntilCanBeSent limits how long events are held back for an attribution.
 */
#include "services/analytics/module/install_parameters.h"

#include <map>

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/scene/wait.h"
#include "engine/storage/prefs.h"
#include "services/analytics/json_list_utility.h"
#include "services/analytics/module/analytics_module.h"

namespace sv {
Json AppsFlyerConversionData::ToJson() const {
  return {{"m_keys", m_keys}, {"m_values", m_values}, {"exists", exists}};
}

void AppsFlyerConversionData::FromJson(const Json& record) {
  // ToJson writes the first of these names; the others let records with different member names be
  // read.
  m_keys = JsonListUtility::ReadTexts(record, {"m_keys", "cachedConversionDataKeys", "m_cachedConversionDataKeys"});
  m_values =
      JsonListUtility::ReadTexts(record, {"m_values", "cachedConversionDataValues", "m_cachedConversionDataValues"});
  exists = Member<bool>(record, "exists").value_or(exists);
}

// The match is exact, including case. "Instagram Installs" becomes "Facebook Ads", while a name
// missing from the table, such as "Organic", is returned unchanged.
std::string InstallParameters::FromAdjust::NetworkNameSimplifier::Simplify(const std::string& network) {
  static const std::map<std::string, std::string_view, std::less<>> SOURCES = {
      {"Google Ads ACI", GOOGLE_AD_WORDS},
      {"Google Ads ACE", GOOGLE_AD_WORDS},
      {"Google Ads Pre-registration", GOOGLE_AD_WORDS},
      {"Google Ads Shopping", GOOGLE_AD_WORDS},
      {"Google Ads Search", GOOGLE_AD_WORDS},
      {"Google Ads Display", GOOGLE_AD_WORDS},
      {"Google Ads Video", GOOGLE_AD_WORDS},
      {"Facebook Installs", FACEBOOK_ADS},
      {"Off-Facebook Installs", FACEBOOK_ADS},
      {"Instagram Installs", FACEBOOK_ADS},
      {"Facebook Messenger Installs", FACEBOOK_ADS},
      {"Snapchat Audience Network", SNAPCHAT},
      {"Snapchat Installs", SNAPCHAT},
      {"Twitter Installs", TWITTER},
      {"Twitter Audience Platform", TWITTER},
  };
  const auto found = SOURCES.find(network);
  return found == SOURCES.end() ? network : std::string(found->second);
}

// m_suffix is left alone, because it belongs to the slot and not to the attribution.
void InstallParameters::FromAdjust::Fill(const Attribution& attribution) {
  adid = attribution.adid;
  network = attribution.network;
  adgroup = attribution.adgroup;
  campaign = attribution.campaign;
  creative = attribution.creative;
  clickLabel = attribution.clickLabel;
  trackerName = attribution.trackerName;
  trackerToken = attribution.trackerToken;
  costType = attribution.costType;
  costCurrency = attribution.costCurrency;
  // Kept apart from the amount, so that a cost of 0 can be told from no cost at all.
  m_haveCost = attribution.costAmount.has_value();
  costAmount = attribution.costAmount.value_or(0);
}

void InstallParameters::FromAdjust::Populate(EventData& userProperties) const {
  const auto add = [&](std::string_view name, EventData::Value value) {
    // The suffix keeps the two attributions apart in one map: costAmount becomes
    // adjust_costAmount_init or adjust_costAmount_act.
    userProperties[fmt::format("adjust_{}_{}", name, m_suffix)] = std::move(value);
  };
  add("adid", adid);
  add("network", network);
  add("adgroup", adgroup);
  add("campaign", campaign);
  add("creative", creative);
  add("clickLabel", clickLabel);
  add("trackerName", trackerName);
  add("trackerToken", trackerToken);
  // Without an amount, the type and currency are left out too, rather than reporting a cost of 0.
  if (!m_haveCost) return;
  add("costType", costType);
  add("costAmount", costAmount);
  add("costCurrency", costCurrency);
}

Json InstallParameters::FromAdjust::ToJson() const {
  return {{"adid", adid},
          {"network", network},
          {"adgroup", adgroup},
          {"campaign", campaign},
          {"creative", creative},
          {"clickLabel", clickLabel},
          {"trackerName", trackerName},
          {"trackerToken", trackerToken},
          {"costType", costType},
          {"costAmount", costAmount},
          {"costCurrency", costCurrency},
          {"m_suffix", m_suffix},
          {"m_haveCost", m_haveCost}};
}

// A missing member keeps the field's present value. That matters for m_suffix, which would
// otherwise be lost and spoil the property names.
void InstallParameters::FromAdjust::FromJson(const Json& record) {
  for (auto [name, field] : {std::pair{"adid", &adid},
                             {"network", &network},
                             {"adgroup", &adgroup},
                             {"campaign", &campaign},
                             {"creative", &creative},
                             {"clickLabel", &clickLabel},
                             {"trackerName", &trackerName},
                             {"trackerToken", &trackerToken},
                             {"costType", &costType},
                             {"costCurrency", &costCurrency},
                             {"m_suffix", &m_suffix}}) {
    *field = Member<std::string>(record, name).value_or(*field);
  }
  costAmount = Member<double>(record, "costAmount").value_or(costAmount);
  m_haveCost = Member<bool>(record, "m_haveCost").value_or(m_haveCost);
}

void InstallParameters::InitializeUserData() {
  m_adjustInit.m_suffix = "init";
  m_adjustAct.m_suffix = "act";
  const std::string conversion = Prefs::GetString(AppsFlyerConversionData::PLAYER_PREFS_KEY);
  // Set before the parsing, because FromJson keeps this value when the record has no "exists" of
  // its own.
  m_appsFlyerConversionData.exists = !Trim(conversion).empty();
  if (!m_appsFlyerConversionData.exists) return;
  if (const std::optional<Json> record = ParseObject(conversion, AppsFlyerConversionData::PLAYER_PREFS_KEY)) {
    m_appsFlyerConversionData.FromJson(*record);
  }
}

void InstallParameters::Populate(EventData& userProperties) const {
  // A wait that timed out makes canBeSent true but does not pass this test, so events sent after
  // it carry no install properties until an attribution comes.
  if (!m_haveBeenReceived) return;
  m_adjustInit.Populate(userProperties);
  m_adjustAct.Populate(userProperties);
  const AppsFlyerConversionData& conversion = m_appsFlyerConversionData;
  // With no older conversion data, its usual property names are filled from the first attribution,
  // so they stay the same however often the attribution changes. The ad group stands for both the
  // site id and the ad set.
  if (!conversion.exists) {
    userProperties["media_source"] = FromAdjust::NetworkNameSimplifier::Simplify(m_adjustInit.network);
    userProperties["campaign"] = m_adjustInit.campaign;
    userProperties["af_siteid"] = m_adjustInit.adgroup;
    userProperties["adset"] = m_adjustInit.adgroup;
    userProperties["af_ad"] = m_adjustInit.creative;
    return;
  }
  // Keys and values are paired by position, so lists of unequal length cannot be matched and none
  // of them is reported.
  if (conversion.m_keys.empty() || conversion.m_keys.size() != conversion.m_values.size()) return;
  for (size_t i = 0; i < conversion.m_keys.size(); ++i) {
    const std::string& value = conversion.m_values[i];
    userProperties[conversion.m_keys[i]] =
        value == AnalyticsModule::STRING_NULL_VALUE ? EventData::Value() : EventData::Value(value);
  }
}

Task<> InstallParameters::WaitUntilCanBeSent(float maxWaitTime) {
  // Counted in milliseconds, in whole steps of one second. A limit of 2.5 becomes 2500 and gives
  // three waits, at 0, 1000 and 2000; a limit of 0 or less gives none. The object must outlive the
  // wait, since its fields are read after every pause.
  const double limit = static_cast<double>(maxWaitTime) * 1000;
  for (double waited = 0; waited < limit && !m_haveBeenReceived; waited += 1000) co_await RealSeconds(1);
  // Also set when the attribution came in time, which changes nothing for canBeSent. It is not
  // saved here, but goes out with the next save.
  m_hasTimedOut = true;
}

void InstallParameters::UpdateWithAdjustAttribution(const Attribution& attribution) {
  // m_haveBeenReceived is stored, so the first attribution stays the first across restarts. If
  // networks A and then B are reported, init keeps A and act moves on to B.
  if (!m_haveBeenReceived) {
    m_adjustInit.Fill(attribution);
    m_haveBeenReceived = true;
  }
  m_adjustAct.Fill(attribution);
  Save();
}

void InstallParameters::Write(Json& record) const {
  record["m_adjustInit"] = m_adjustInit.ToJson();
  record["m_adjustAct"] = m_adjustAct.ToJson();
  record["m_appsFlyerConversionData"] = m_appsFlyerConversionData.ToJson();
  record["m_haveBeenReceived"] = m_haveBeenReceived;
  record["m_hasTimedOut"] = m_hasTimedOut;
}

void InstallParameters::Read(const Json& record) {
  if (const Json* init = FindMember(record, "m_adjustInit")) m_adjustInit.FromJson(*init);
  if (const Json* act = FindMember(record, "m_adjustAct")) m_adjustAct.FromJson(*act);
  if (const Json* conversion = FindMember(record, "m_appsFlyerConversionData")) {
    m_appsFlyerConversionData.FromJson(*conversion);
  }
  // Unlike the parts above, a missing flag becomes false and does not keep its present value.
  m_haveBeenReceived = Member<bool>(record, "m_haveBeenReceived").value_or(false);
  m_hasTimedOut = Member<bool>(record, "m_hasTimedOut").value_or(false);
}

}  // namespace sv
