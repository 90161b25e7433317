#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/device/analytics_clients.h"

namespace sv {

class AScriptableTracker;

/// How the analytics module reaches the four services, and which trackers it serves.
class AnalyticsModuleSettings : public Asset {
 public:
  static constexpr std::string_view SETTINGS_RESOURCE_PATH = "Analytics/Settings";

  void Describe(Fields& fields) override;
  /// Messages for the author, in `m_errors`; true when there are none.
  bool IsValid(std::vector<std::string>& errors);
  /// Adds a message to `m_errors` when no signature file is set.
  void CheckAdjustSigSdkFile();
  /// Whether the build holds the named file; every file counts as there.
  static bool FileExists(std::string_view name);

  bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
  const std::string& adjustAppToken() const { return adjustAndroidAppToken; }

  /// Seconds in the background after which the session counts as over.
  float maxSessionPauseTime = 300;
  std::string amplitudeApiKey;
  bool enableAmplitudeLogs = false;
  // The device facts that the product-analytics client may collect.
  bool trackCarrier = false;
  bool trackAdvertisingId = true;
  bool trackCity = true;
  bool trackIPAddress = true;
  bool trackIDFV = true;
  bool trackIDFA = true;
  bool trackCountry = true;
  bool enableFacebook = true;
  std::string facebookAppId;
  bool enableFirebaseAndroid = false;
  bool enableFirebaseIOS = false;
  bool enableAdjust = true;
  std::string adjustIosAppToken;
  std::string adjustAndroidAppToken;
  AttributionClient::Environment adjustEnvironment = AttributionClient::Environment::Sandbox;
  AttributionClient::LogLevel adjustLogLevel = AttributionClient::LogLevel::Verbose;
  /// The attribution service's signature file, checked only by `CheckAdjustSigSdkFile`.
  std::shared_ptr<Asset> adjustSigSdkFile;
  /// Seconds to wait for the install's attribution before events go out without it.
  float maxWaitForInstallParameters = 60;
  /// Seconds added before an attribution is handed on, for trying out the wait.
  float simulateDelayForInstallParameters = 0;
  /// Exactly one of them must be the session tracker.
  std::vector<std::shared_ptr<AScriptableTracker>> trackers;
  std::vector<std::string> m_errors;
};

}  // namespace sv
