/*
 * Registers the build's description as a content asset and picks one of two by whether the
 * application runs in development mode.
 */
#include "core/startup/build_info.h"

#include "engine/content/fields.h"
#include "engine/device/application.h"

namespace sv {

SV_ASSET(BuildInfo);

const BuildInfo& BuildInfo::info() {
  return Content::Get<BuildInfo>(Application::isDevelopment() ? "BuildInfoDevelopment" : "BuildInfo");
}

void BuildInfo::Describe(Fields& fields) {
  // The spelling is the key under which content gives the value, so it cannot change here alone.
  fields("verisonNumber", verisonNumber);
  fields("buildNumber", buildNumber);
  fields("isDebugMode", isDebugMode);
  fields("isCheatsEnabled", isCheatsEnabled);
  fields("buildCommit", buildCommit);
  fields("useDataProdManifest", useDataProdManifest);
  fields("useBackendProdToken", useBackendProdToken);
  fields("versionCheckerEnvironment", versionCheckerEnvironment);
  // A separate field from isCheatsEnabled, told apart by its exact name.
  fields("CheatsEnabled", CheatsEnabled);
  fields("shopCoreEnabled", shopCoreEnabled);
  fields("iapPopupEnabled", iapPopupEnabled);
}

}  // namespace sv
