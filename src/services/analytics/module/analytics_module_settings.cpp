/*
 * Describes the analytics settings asset to the content system and checks it for the author. Both
 * checks collect messages in the shared m_errors list, which IsValid empties first, so the
 * signature file check has to run after it to leave its message there.
 */
#include "services/analytics/module/analytics_module_settings.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

SV_ASSET(AnalyticsModuleSettings);

// The texts are the names the stored asset uses, so changing one cuts existing assets off from
// that value. The error list is left out because it is working state.
void AnalyticsModuleSettings::Describe(Fields& fields) {
  fields("maxSessionPauseTime", maxSessionPauseTime);
  fields("amplitudeApiKey", amplitudeApiKey);
  fields("enableAmplitudeLogs", enableAmplitudeLogs);
  fields("trackCarrier", trackCarrier);
  fields("trackAdvertisingId", trackAdvertisingId);
  fields("trackCity", trackCity);
  fields("trackIPAddress", trackIPAddress);
  fields("trackIDFV", trackIDFV);
  fields("trackIDFA", trackIDFA);
  fields("trackCountry", trackCountry);
  fields("enableFacebook", enableFacebook);
  fields("facebookAppId", facebookAppId);
  fields("enableFirebaseAndroid", enableFirebaseAndroid);
  fields("enableFirebaseIOS", enableFirebaseIOS);
  fields("enableAdjust", enableAdjust);
  fields("adjustIosAppToken", adjustIosAppToken);
  fields("adjustAndroidAppToken", adjustAndroidAppToken);
  fields("adjustEnvironment", adjustEnvironment);
  fields("adjustLogLevel", adjustLogLevel);
  fields("adjustSigSdkFile", adjustSigSdkFile);
  fields("maxWaitForInstallParameters", maxWaitForInstallParameters);
  fields("simulateDelayForInstallParameters", simulateDelayForInstallParameters);
  fields("trackers", trackers);
}

bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors) {
  // Messages from an earlier call are dropped, and the caller's list is replaced, not added to.
  m_errors.clear();
  // Amplitude has no switch in these settings, so its key is required in any case, while Facebook
  // and Adjust are checked when enabled. Trimming makes a text of blanks count as empty.
  if (Trim(amplitudeApiKey).empty()) m_errors.emplace_back("Invalid Amplitude key.");
  if (enableFacebook && Trim(facebookAppId).empty()) m_errors.emplace_back("Invalid Facebook App Id.");
  if (enableAdjust && Trim(adjustAppToken()).empty()) m_errors.emplace_back("Adjust app token cannot be empty");
  errors = m_errors;
  return m_errors.empty();
}

// IsValid does not call this, so a missing file does not change its answer.
void AnalyticsModuleSettings::CheckAdjustSigSdkFile() {
  if (!adjustSigSdkFile) m_errors.emplace_back("Missing Adjust Signature SDK File");
}

bool AnalyticsModuleSettings::FileExists(std::string_view /*name*/) { return true; }

}  // namespace sv
