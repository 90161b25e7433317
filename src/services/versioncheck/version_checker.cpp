/*
 * Asks the configuration server for the newest and the oldest supported version, compares them
 * with the installed one and shows a popup to a player who is behind. PerformCheckAsync runs the
 * chain: the settings give the address and time-out, the reply is parsed, CompareVersions makes it
 * a status, and DoDefaultFlowAsync picks the popup. A failed download or an unreadable reply
 * becomes the status ERROR, which shows nothing, while an unreadable installed version or a
 * missing popup throws.
 */
#include "services/versioncheck/version_checker.h"

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "gamedata/backend/public_request.h"
#include "services/versioncheck/notify_update_popup.h"

namespace sv {

SV_ASSET(VersionCheckerSettings);

namespace {

constexpr std::string_view PLATFORM = "android";

void DestroyNow(const Ref<Node>& node) {
  if (!node) return;
  // Destruction waits for the frame's end, and a closed popup should not be drawn again.
  node->SetActive(false);
  Destroy(*node);
}

}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '.');
  if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
  VersionNumber version;
  for (const std::string& piece : pieces) {
    // Nine digits keep std::stoi inside an int: 999999999 fits, while 9999999999 would make it
    // throw. The digit test keeps out signs and spaces, which std::stoi would accept.
    if (piece.empty() || piece.size() > 9 || !std::ranges::all_of(piece, [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    version.components.push_back(std::stoi(piece));
  }
  return version;
}

std::optional<VersionsFile> VersionsFile::Parse(std::string_view json) {
  const std::optional<Json> file = ParseJson(json);
  if (!file || !file->is_object()) return std::nullopt;
  const std::optional<std::string> last = Member<std::string>(*file, "last");
  const std::optional<std::string> min = Member<std::string>(*file, "min");
  if (!last || !min) return std::nullopt;
  const std::optional<VersionNumber> lastVersion = VersionNumber::Parse(*last);
  const std::optional<VersionNumber> minVersion = VersionNumber::Parse(*min);
  // One bad number rejects the whole file, so CompareVersions never works with half a range.
  if (!lastVersion || !minVersion) return std::nullopt;
  return VersionsFile{.last = *last, .min = *min, .lastVersion = *lastVersion, .minVersion = *minVersion};
}

VersionCheckerSettings& VersionCheckerSettings::Load() {
  return Content::Get<VersionCheckerSettings>(fmt::format("{}/{}", PATH_IN_RESOURCES, ASSET_NAME));
}

void VersionCheckerSettings::Describe(Fields& fields) {
  fields("environment", m_environment);
  fields("productionConfigServerAppId", m_productionConfigServerAppId);
  fields("developmentConfigServerAppId", m_developmentConfigServerAppId);
  fields("timeout", m_timeout);
  fields("iosAppId", m_iosAppId);
  fields("canvas", m_canvas);
  fields("suggestUpdatePopup", m_suggestUpdatePopup);
  fields("forceUpdatePopup", m_forceUpdatePopup);
}

bool VersionCheckerSettings::IsValid(std::vector<std::string>& errors) const {
  // Entries from an earlier run would otherwise make valid settings fail.
  errors.clear();
  // Only the chosen environment's id is checked, so switching the environment can turn valid
  // settings invalid. An id left at its default of 0 counts as not entered.
  const int appId =
      m_environment == EEnvironment::PRODUCTION ? m_productionConfigServerAppId : m_developmentConfigServerAppId;
  if (appId == 0) errors.emplace_back("Please, enter your Config Server App Id");
  if (Trim(m_iosAppId).empty()) errors.emplace_back("Please, enter a valid iOS App Id");
  return errors.empty();
}

std::string VersionCheckerSettings::GetConfigServerUrl() const {
  const bool isProduction = m_environment == EEnvironment::PRODUCTION;
  // With a production id of 42 this gives
  // "/configuration-feeder/config?protocolVersion=2.0&coordinate.appId=42&coordinate.platform=android".
  return fmt::format("{}/config?protocolVersion=2.0&coordinate.appId={}&coordinate.platform={}",
                     isProduction ? VersionChecker::PRODUCTION_SERVER_URL : VersionChecker::DEVELOPMENT_SERVER_URL,
                     isProduction ? m_productionConfigServerAppId : m_developmentConfigServerAppId, PLATFORM);
}

// Called for the loading alone; the reference is dropped, and later callers fetch the settings
// again through settings().
void VersionChecker::Initialize() { settings(); }

VersionCheckerSettings& VersionChecker::settings() { return VersionCheckerSettings::Load(); }

Task<> VersionChecker::PerformCheckAsync() {
  const EVersionStatus status = co_await GetVersionStatusAsync();
  co_await DoDefaultFlowAsync(status);
}

Task<EVersionStatus> VersionChecker::GetVersionStatusAsync() {
  const std::optional<VersionsFile> versions = co_await DownloadVersionsFile();
  co_return versions ? CompareVersions(*versions) : EVersionStatus::ERROR;
}

Task<std::optional<VersionsFile>> VersionChecker::DownloadVersionsFile() {
  const HttpResponse response = co_await PublicRequest::Send(settings().GetConfigServerUrl(), std::nullopt,
                                                             static_cast<float>(settings().timeout()));
  // A refusal has a body too, and that is no versions file either.
  co_return response.isOk() ? VersionsFile::Parse(response.body) : std::nullopt;
}

EVersionStatus VersionChecker::CompareVersions(const VersionsFile& versions) {
  return CompareVersions(versions, Application::version());
}

EVersionStatus VersionChecker::CompareVersions(const VersionsFile& versions, std::string_view installed) {
  const std::optional<VersionNumber> version = VersionNumber::Parse(installed);
  // Without a number there is no order to tell, and any status returned here would be made up.
  if (!version) throw std::runtime_error(fmt::format("the installed version {} is no version number", installed));
  // The newest version has to be tested first, as one that reaches it normally reaches the minimum
  // too. With last 1.4.0 and min 1.0.0, 1.4.0 is up to date, 1.3.9 may update and 0.9.5 is
  // deprecated. A plain 1.4 is below 1.4.0 and so gets the suggestion.
  if (*version >= versions.lastVersion) return EVersionStatus::UP_TO_DATE;
  if (*version >= versions.minVersion) return EVersionStatus::UPDATE_AVAILABLE;
  return EVersionStatus::DEPRECATED;
}

Task<> VersionChecker::DoDefaultFlowAsync(EVersionStatus status) {
  if (status == EVersionStatus::DEPRECATED) co_await ShowPopupFlowAsync(settings().forceUpdatePopup());
  if (status == EVersionStatus::UPDATE_AVAILABLE) co_await ShowPopupFlowAsync(settings().suggestUpdatePopup());
}

Task<> VersionChecker::ShowPopupFlowAsync(Ref<NotifyUpdatePopup> popup) {
  // Checked before anything is instantiated, so a failure leaves no empty canvas in the scene.
  if (!settings().canvas() || !popup) throw std::runtime_error("the version checker's settings have no popup to show");
  const Ref<Node> canvas = Instantiate(*settings().canvas());
  canvas->SetName("Version Checker Canvas");
  // Parented to the canvas, so that removing the canvas takes the popup along.
  const Ref<NotifyUpdatePopup> shown = Instantiate(*popup, {.parent = canvas.get()});
  // The canvas has to stay until the popup's task ends, and PerformCheckAsync finishes only after
  // that.
  co_await shown->OpenAsync();
  DestroyNow(canvas);
}

}  // namespace sv
