/*
 * Builds one text from the build info, the backend and data loaders and the analytics settings
 * asset, reading them anew on each call. Start puts it on the component's label once, so later
 * changes do not show there. GetText is static, which lets DebugSettingsButton use it without an
 * instance of this component. A source that is absent keeps its line, with "none" as the value.
 */
#include "debug/displays/debug_settings_text.h"

#include "core/startup/build_info.h"
#include "debug/menu/secret_mask.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/data_loader.h"
#include "services/analytics/module/analytics_module_settings.h"

namespace sv {

SV_COMPONENT(DebugSettingsText);

namespace {

/// The analytics module is never started, so its settings come from the asset itself.
constexpr std::string_view ANALYTICS_SETTINGS = "Analytics/Settings";

// Formatting a bool directly would give lower-case "true" and "false".
std::string_view Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void DebugSettingsText::Start() {
  if (Label* label = node().GetComponent<Label>()) label->SetText(GetText());
}

std::string DebugSettingsText::GetText() {
  const BuildInfo& build = BuildInfo::info();
  std::string text = fmt::format("Build: {} ({})\n", build.verisonNumber, build.buildNumber);
  text += fmt::format("Commit: {}\n", build.buildCommit);
  text += fmt::format("Debug: {}\n", Flag(build.isDebugMode));
  const BackendLoader* backend = BackendLoader::instance();
  // This text ends up on labels on screen, so the token must keep going through MaskSecret.
  // Without a backend an empty token is passed instead.
  text += fmt::format("Backend (token/prod): {} ({})\n", MaskSecret(backend ? backend->appToken() : ""),
                      Flag(build.useBackendProdToken));
  text += backend ? fmt::format("Backend Cloud (save/load): {}/{}\n", Flag(backend->isCloudSaveEnabled()),
                                Flag(backend->isCloudLoadEnabled()))
                  : "Backend Cloud (save/load): none\n";
  const DataLoader* data = DataLoader::instance();
  text += data ? fmt::format("Data Loader (enabled/force local): {}/{}\n", Flag(data->enableDataDownload()),
                             Flag(data->forceLocalData()))
               : "Data Loader (enabled/force local): none\n";
  // Both attribution lines depend on this lookup, so each checks its result.
  const auto analytics = Content::Find<AnalyticsModuleSettings>(ANALYTICS_SETTINGS);
  text += fmt::format("Attribution environment: {}\n", analytics ? EnumName(analytics->adjustEnvironment) : "none");
  text += fmt::format("Attribution log level: {}\n", analytics ? EnumName(analytics->adjustLogLevel) : "none");
  return text;
}

}  // namespace sv
