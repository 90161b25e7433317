/*
 * Finds the configuration record, either offline or through a server. Offline, a weighted draw
 * settles on a variant, whose built-in file is then read. Online, the login controller gets a
 * client id and then a data version, and the loader uses the cached copy if its version matches or
 * downloads a new one. Failures on that path meet in OnGameConfigError, which tries the cached
 * text and then the built-in file. The parser must be set up before any of this starts, as it
 * delivers the record. Requests run as routines on one shared node.
 */
#include "gamedata/remoteconfig/config_data_loaders.h"

#include "core/json.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "engine/storage/prefs.h"
#include "gamedata/backend/public_request.h"

namespace sv {

SV_ASSET(OfflineConfigDataLoader);
SV_ASSET(VelluConfigServerSettings);
SV_ASSET(VelluConfigServerDataLoader);

namespace {

/// The runner's object; it hosts the request routines.
class RequestRunner : public Component {};

SV_COMPONENT(RequestRunner);

struct Runner {
  Ref<RequestRunner> runner;
  int counter = 0;
};

// The arguments come by value because the routine outlives the call that starts it. The counter
// goes up before the wait and down before the callback.
Routine RunRequest(std::shared_ptr<WebRequestService::Request> request,
                   std::function<void(WebRequestService::Request&)> onComplete, bool autoDispose) {
  Runner& state = Global<Runner>();
  ++state.counter;
  request->response = co_await PublicRequest::Send(request->target, request->form, request->timeoutSeconds);
  --state.counter;
  if (onComplete) onComplete(*request);
  // Gives up this routine's share alone; a caller that kept its own pointer can still read the
  // response.
  if (autoDispose) request.reset();
  // Checked after the callback, so that a request which the callback has started and which has
  // counted itself keeps the node. Clearing the reference makes the next StartWebRequest build a
  // new one.
  if (state.counter == 0 && state.runner) {
    Destroy(state.runner->node());
    state.runner = {};
  }
}

std::string Description(const HttpResponse& response) {
  return fmt::format("{}: {}", response.isNetworkError() ? "NetworkError" : "HttpError", response.error);
}

void ReadVariants(const Json& file, BaseVariantData& data) {
  const Json* variants = FindMember(file, "Variants");
  if (!variants) return;
  if (!variants->is_array()) throw std::runtime_error("\"Variants\" is no list");
  for (const Json& entry : *variants) {
    if (!entry.is_object()) throw std::runtime_error("a variant is no object");
    // A missing weight counts as 0, and Select does not draw such an entry.
    data.Variants.push_back({.variant = Member<std::string>(entry, "variant").value_or(""),
                             .weight = Member<float>(entry, "weight").value_or(0)});
  }
}

}  // namespace

BaseVariantData BaseVariantData::Parse(std::string_view json) {
  const std::optional<Json> file = ParseJson(json);
  if (!file || !file->is_object()) throw std::runtime_error("the variants file is no JSON object");
  BaseVariantData data;
  ReadVariants(*file, data);
  return data;
}

void ADataLoader::Describe(Fields& fields) { fields("tracker", m_tracker); }

std::optional<BaseVariantData> OfflineVariantSelector::LoadVariantData() {
  const std::optional<std::string> text = GeneratedFileSettings::LoadText(m_fileSettings.m_variantName);
  if (!text) return std::nullopt;
  try {
    return BaseVariantData::Parse(*text);
  } catch (const std::exception& error) {
    Log::Warning("[GameConfiguration] The variants file cannot be read: {}", error.what());
    return std::nullopt;
  }
}

std::string OfflineVariantSelector::Select() {
  // A stored variant wins without a look at the file, even if the file no longer names it.
  if (Prefs::HasKey(VARIANT_KEY)) return Prefs::GetString(VARIANT_KEY);
  const std::optional<BaseVariantData> data = LoadVariantData();
  if (!data) return "";
  double sum = 0;
  for (const BaseVariant& variant : data->Variants) sum += variant.weight;
  // Both ends may be drawn.
  const double drawn = static_cast<double>(Random::stream().Next()) / UINT32_MAX * sum;
  // The first entry whose running total exceeds the draw is taken: with weights 1 and 3, a draw of
  // 0.5 gives the first entry and a draw of 2 the second.
  double total = 0;
  for (const BaseVariant& variant : data->Variants) {
    total += variant.weight;
    if (total > drawn) {
      Prefs::SetString(VARIANT_KEY, variant.variant);
      Prefs::Flush();
      return variant.variant;
    }
  }
  // Reached when no running total exceeds the draw, as with an empty list or weights that are all
  // 0. Nothing is stored, so the next call draws again.
  return "";
}

std::vector<std::string> OfflineVariantSelector::GetAllVariants() {
  std::vector<std::string> names;
  if (const std::optional<BaseVariantData> data = LoadVariantData()) {
    for (const BaseVariant& variant : data->Variants) names.push_back(variant.variant);
  }
  return names;
}

std::string OfflineVariantSelector::GetAllVariantsInString() { return Join(GetAllVariants(), "|"); }

void OfflineConfigDataLoader::Describe(Fields& fields) {
  ADataLoader::Describe(fields);
  fields("fileSettings", fileSettings);
}

bool OfflineConfigDataLoader::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  std::vector<std::string> inner;
  if (!fileSettings || !fileSettings->IsValid(inner)) errors.emplace_back("Invalid File settings");
  return errors.empty();
}

void VelluConfigServerSettings::ConfigServerData::Describe(Fields& fields) {
  fields("serverName", serverName);
  fields("appId", appId);
  fields("serverType", serverType);
}

void VelluConfigServerSettings::Describe(Fields& fields) {
  fields("requestTimeout", requestTimeout);
  fields("serverOptions", serverOptions);
  fields("selectedServerAppId", selectedServerAppId);
  fields("selectedServerType", selectedServerType);
  fields("selectedIndex", selectedIndex);
}

bool VelluConfigServerSettings::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  if (serverOptions.empty()) errors.emplace_back("At least 1 server option has to be set");
  // An id of blanks alone counts as not set.
  if (Trim(selectedServerAppId).empty()) errors.emplace_back("the selected server option has to have 'appId' defined");
  return errors.empty();
}

void VelluConfigServerLoginController::Initialize(const VelluConfigServerSettings& settings,
                                                  std::function<void(const std::string&, const std::string&)> onLogin,
                                                  std::function<void(int, const std::string&)> onLoginError) {
  // Only the address is kept, so the settings must outlive the controller. GetClientId comes last
  // because it sends a request whose answer needs the callbacks.
  m_settings = &settings;
  OnLogin = std::move(onLogin);
  OnLoginError = std::move(onLoginError);
  GetClientId();
}

void VelluConfigServerLoginController::GetClientId() {
  clientId = Prefs::GetString(CACHED_CLIENT_ID_KEY);
  // A stored id skips the registration and goes straight to the data version.
  if (clientId.empty()) {
    CreateClientId();
  } else {
    DownloadConfigVersion();
  }
}

void VelluConfigServerLoginController::CreateClientId() {
  Send(VelluConfigServerDataLoader::GetServerUrl(m_settings->selectedServerType) + "/clientId",
       "appId=" + PublicRequest::Escape(m_settings->selectedServerAppId),
       &VelluConfigServerLoginController::OnClientIdRequestComplete);
}

void VelluConfigServerLoginController::OnClientIdRequestComplete(const HttpResponse& response) {
  if (!response.isOk()) return ReportError(response);
  // The whole body is taken as the id. It is stored before the version is asked for, so if that
  // request fails, the next login can use the id without registering again.
  SetClientId(response.body);
  DownloadConfigVersion();
}

// Uses the same path as LoadConfigFromServer, but with a fixed data version and no client id; the
// body of the answer is taken as the data version.
void VelluConfigServerLoginController::DownloadConfigVersion() {
  Send(fmt::format(
           "{}/config?coordinate.appId={}&protocolVersion=2.0&coordinate.appVersion={}&coordinate.dataVersion=0.0.0",
           VelluConfigServerDataLoader::GetServerUrl(m_settings->selectedServerType),
           PublicRequest::Escape(m_settings->selectedServerAppId), PublicRequest::Escape(Application::version())),
       std::nullopt, &VelluConfigServerLoginController::OnConfigVersionLoadComplete);
}

void VelluConfigServerLoginController::Send(std::string target, std::optional<std::string> form,
                                            void (VelluConfigServerLoginController::*onComplete)(const HttpResponse&)) {
  auto request = std::make_shared<WebRequestService::Request>(
      WebRequestService::Request{.target = std::move(target),
                                 .form = std::move(form),
                                 .timeoutSeconds = static_cast<float>(m_settings->requestTimeout)});
  // The request holds no share in the controller. The controller must be owned by a shared_ptr, or
  // this pointer is empty from the start and the answer is dropped.
  const std::weak_ptr self = weak_from_this();
  WebRequestService::StartWebRequest(
      request,
      [self, onComplete](WebRequestService::Request& done) {
        if (const auto controller = self.lock()) (*controller.*onComplete)(done.response);
      },
      true);
}

void VelluConfigServerLoginController::OnConfigVersionLoadComplete(const HttpResponse& response) {
  if (!response.isOk()) return ReportError(response);
  // Kept exactly as received, since the loader compares it with the cached version as plain text.
  dataVersion = response.body;
  if (OnLogin) OnLogin(clientId, dataVersion);
}

void VelluConfigServerLoginController::ReportError(const HttpResponse& response) {
  if (OnLoginError) OnLoginError(response.status, Description(response));
}

void VelluConfigServerLoginController::SetClientId(const std::string& id) {
  Prefs::SetString(CACHED_CLIENT_ID_KEY, id);
  clientId = id;
}

// Removes the stored id but leaves the member clientId as it is; the next GetClientId finds
// nothing stored and registers anew.
void VelluConfigServerLoginController::ClearUserCache() { Prefs::DeleteKey(CACHED_CLIENT_ID_KEY); }

std::string VelluConfigServerDataLoader::GetServerUrl(VelluConfigServerSettings::EServerType serverType) {
  return std::string(serverType == VelluConfigServerSettings::EServerType::PRODUCTION ? PRODUCTION_SERVER_URL
                                                                                      : DEVELOPMENT_SERVER_URL);
}

void VelluConfigServerDataLoader::Describe(Fields& fields) {
  ADataLoader::Describe(fields);
  fields("configServerSettings", m_configServerSettings);
  fields("fileSettings", m_fileSettings);
}

bool VelluConfigServerDataLoader::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  // The nested check of the server settings empties the list it is given, so it gets a separate
  // one. Its texts are dropped, and one line for each bad settings object remains.
  std::vector<std::string> inner;
  if (!m_configServerSettings || !m_configServerSettings->IsValid(inner))
    errors.emplace_back("Invalid Config Server Settings");
  if (!m_fileSettings || !m_fileSettings->IsValid(inner)) errors.emplace_back("Invalid File settings");
  return errors.empty();
}

// Read again at the start of each load, because OnGameConfig updates the stored version but not
// this member.
void VelluConfigServerDataLoader::SetupCache() { m_cachedDataVersion = Prefs::GetString(CACHED_DATA_VERSION_KEY); }

void VelluConfigServerDataLoader::LoginToVelluServer() {
  // Replaces the controller of an earlier load; once that one is gone, answers still due to it are
  // dropped.
  m_loginController = std::make_shared<VelluConfigServerLoginController>();
  // Takes the way of a failed login, so the cached copy and the built-in file still get their
  // turn.
  if (!m_configServerSettings) return OnLoginError(0, "no server settings");
  m_loginController->Initialize(
      *m_configServerSettings,
      [this](const std::string& clientId, const std::string& dataVersion) { OnLogin(clientId, dataVersion); },
      [this](int code, const std::string& error) { OnLoginError(code, error); });
}

void VelluConfigServerDataLoader::OnLogin(const std::string& clientId, const std::string& dataVersion) {
  // Both are set before LoadConfigData, which compares the version and may put both into the
  // address of the download.
  m_clientId = clientId;
  m_dataVersion = dataVersion;
  LoadConfigData();
}

void VelluConfigServerDataLoader::OnLoginError(int code, const std::string& error) { OnGameConfigError(code, error); }

void VelluConfigServerDataLoader::LoadConfigData() {
  // A different version goes to the server at once. With equal versions the server is asked only
  // if neither the cached copy nor the built-in file can be read, as TryLoadCachedConfig tries
  // both.
  if (m_cachedDataVersion != m_dataVersion || !TryLoadCachedConfig()) LoadConfigFromServer();
}

// No time limit is set, so unlike the two login requests this one waits as long as the answer
// takes. The values are escaped so that a character such as "&" in one cannot end its parameter.
void VelluConfigServerDataLoader::LoadConfigFromServer() {
  auto request = std::make_shared<WebRequestService::Request>(WebRequestService::Request{
      .target = fmt::format(
          "{}/config?coordinate.appId={}&protocolVersion=2.0&coordinate.appVersion={}&coordinate.dataVersion={}&"
          "coordinate.clientId={}",
          GetServerUrl(m_configServerSettings->selectedServerType),
          PublicRequest::Escape(m_configServerSettings->selectedServerAppId),
          PublicRequest::Escape(Application::version()), PublicRequest::Escape(m_dataVersion),
          PublicRequest::Escape(m_clientId))});
  WebRequestService::StartWebRequest(
      request, [this](WebRequestService::Request& done) { OnConfigLoadComplete(done.response, done.target); }, true);
}

void VelluConfigServerDataLoader::OnConfigLoadComplete(const HttpResponse& response, const std::string& url) {
  if (!response.isOk()) return OnGameConfigError(response.status, Description(response) + " :: url: " + url);
  OnGameConfig(response.body);
}

void VelluConfigServerDataLoader::OnGameConfig(const std::string& json) {
  // Only a configuration that reads is kept, or one bad answer would spoil every later load.
  if (!m_dataParser->ParseAndReport(json)) return OnGameConfigError(0, "the configuration cannot be read");
  // By now the parser has passed the record on. Text and version are stored as a pair, because a
  // later load takes a matching version as the reason to skip the download.
  Prefs::SetString(CACHED_GAME_CONFIG_KEY, json);
  Prefs::SetString(CACHED_DATA_VERSION_KEY, m_dataVersion);
  Prefs::Flush();
}

// Failed logins, failed downloads and unreadable answers all end here. The code is the response's
// status, or 0 where the failure did not come from a response. The error callback runs only when
// both fallbacks fail.
void VelluConfigServerDataLoader::OnGameConfigError(int code, const std::string& error) {
  Log::Info("[GameConfiguration] No configuration from the server ({}): {}", code, error);
  if (!TryLoadCachedConfig() && OnConfigDataLoadError) OnConfigDataLoadError();
}

// True means that the parser has already made the record current and handed it to the loader's
// callback, so nothing is left for the caller to do.
bool VelluConfigServerDataLoader::TryLoadCachedConfig() {
  // A cached copy that does not read counts as none.
  if (Prefs::HasKey(CACHED_GAME_CONFIG_KEY) && m_dataParser->ParseAndReport(Prefs::GetString(CACHED_GAME_CONFIG_KEY)))
    return true;
  return TryLoadDefaultConfig();
}

bool VelluConfigServerDataLoader::TryLoadDefaultConfig() {
  const std::optional<std::string> text =
      GeneratedFileSettings::LoadText(m_fileSettings ? m_fileSettings->m_configName : "GameConfig");
  // False both for a missing file and for one that is no record.
  return text && m_dataParser->ParseAndReport(*text);
}

void VelluConfigServerDataLoader::ClearConfigCache() {
  // Both keys must go together: a version left behind could still match the server's, and the next
  // load would then settle for the built-in file instead of downloading.
  Prefs::DeleteKey(CACHED_GAME_CONFIG_KEY);
  Prefs::DeleteKey(CACHED_DATA_VERSION_KEY);
  Prefs::Flush();
}

void VelluConfigServerDataLoader::ClearUserCache() {
  // Works before any load, since a controller that was not initialized will do: its ClearUserCache
  // touches only the stored key.
  if (!m_loginController) m_loginController = std::make_shared<VelluConfigServerLoginController>();
  m_loginController->ClearUserCache();
}

void WebRequestService::StartWebRequest(std::shared_ptr<Request> request, std::function<void(Request&)> onComplete,
                                        bool autoDispose) {
  Runner& state = Global<Runner>();
  // The node is made on demand and shared by later requests until RunRequest finds the count back
  // at 0 and destroys it.
  if (!state.runner) {
    Node& node = CreateNode("WebRequestService");
    Scenes::MakePersistent(node);
    state.runner = &node.AddComponent<RequestRunner>();
  }
  state.runner->StartRoutine(RunRequest(std::move(request), std::move(onComplete), autoDispose));
}

int WebRequestService::m_runnerCounter() { return Global<Runner>().counter; }

}  // namespace sv
