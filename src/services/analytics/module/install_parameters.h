#pragma once

#include <string>
#include <vector>

#include "engine/device/analytics_clients.h"
#include "engine/scene/task.h"
#include "services/analytics/a_user_data.h"

namespace sv {

/// Conversion data as another attribution service once gave it. Nothing writes it now; a record found is still read.
struct AppsFlyerConversionData {
  static constexpr std::string_view PLAYER_PREFS_KEY = "Analytics_Conversion_Data";

  Json ToJson() const;
  void FromJson(const Json& record);

  std::vector<std::string> m_keys;
  std::vector<std::string> m_values;
  bool exists = false;
};

/// What the attribution service said of the install, first and latest. Until it has come, or the wait for it is over,
/// the module holds its events back.
class InstallParameters : public AUserData {
 public:
  static constexpr std::string_view PLAYER_PREFS_KEY = "Analytics_InstallParameters";

  /// One attribution, reported with its suffix: adjust_network_init, adjust_network_act ...
  struct FromAdjust {
    /// To the media source of the older conversion data.
    struct NetworkNameSimplifier {
      static constexpr std::string_view GOOGLE_AD_WORDS = "googleadwords_int";
      static constexpr std::string_view FACEBOOK_ADS = "Facebook Ads";
      static constexpr std::string_view SNAPCHAT = "snapchat_int";
      static constexpr std::string_view TWITTER = "Twitter";
      /// A name that is not known comes back as it is.
      static std::string Simplify(const std::string& network);
    };

    void Fill(const Attribution& attribution);
    void Populate(EventData& userProperties) const;
    Json ToJson() const;
    void FromJson(const Json& record);

    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
    double costAmount = 0;
    std::string costCurrency;
    std::string m_suffix;
    bool m_haveCost = false;
  };

  void InitializeUserData() override;
  bool IsValid() const override { return true; }
  /// Nothing until the attribution has come.
  void Populate(EventData& userProperties) const override;

  bool haveBeenReceived() const { return m_haveBeenReceived; }
  bool canBeSent() const { return m_haveBeenReceived || m_hasTimedOut; }
  /// Waits a second at a time until the attribution comes, or for `maxWaitTime` seconds.
  Task<> WaitUntilCanBeSent(float maxWaitTime);
  void UpdateWithAdjustAttribution(const Attribution& attribution);

  FromAdjust m_adjustInit;
  FromAdjust m_adjustAct;
  AppsFlyerConversionData m_appsFlyerConversionData;
  bool m_haveBeenReceived = false;
  bool m_hasTimedOut = false;

 protected:
  void Write(Json& record) const override;
  void Read(const Json& record) override;
};

}  // namespace sv
