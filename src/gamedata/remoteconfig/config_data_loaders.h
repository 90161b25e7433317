#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/content/asset.h"
#include "engine/net/http.h"
#include "gamedata/remoteconfig/config_data.h"
#include "gamedata/remoteconfig/game_configuration_tracker.h"
#include "gamedata/remoteconfig/generated_file_settings.h"
#include "gamedata/remoteconfig/variants.h"

namespace sv {

/// A way to the configuration record. Its loads hand the record to a callback.
class ADataLoader : public Asset {
 public:
  void Describe(Fields& fields) override;
  /// An authoring check; the game never calls it. True when `errors` stays empty.
  virtual bool IsValid(std::vector<std::string>& errors) const = 0;

  std::shared_ptr<GameConfigurationTracker> m_tracker;
};

/// Draws the player's variant from the variants file, by weight, once for good.
class OfflineVariantSelector {
 public:
  static constexpr std::string_view VARIANT_KEY = "VelModules.GameConfiguration.ConfigData_Variant";

  explicit OfflineVariantSelector(const GeneratedFileSettings& fileSettings) : m_fileSettings(fileSettings) {}

  /// The stored variant, else a new draw, which is stored; empty when the file is missing or names none.
  std::string Select();
  /// In file order; none when the file is missing.
  std::vector<std::string> GetAllVariants();
  /// Joined by "|".
  std::string GetAllVariantsInString();

 private:
  std::optional<BaseVariantData> LoadVariantData();

  const GeneratedFileSettings& m_fileSettings;
};

/// Reads the built-in configuration of the player's variant.
class OfflineConfigDataLoader : public ADataLoader {
 public:
  void Describe(Fields& fields) override;
  bool IsValid(std::vector<std::string>& errors) const override;

  /// Null when no variant is drawn or its file is missing or no record.
  template <class T>
  std::shared_ptr<T> Load();
  template <class T>
  std::shared_ptr<T> LoadVariant(std::string_view variantName);

  std::shared_ptr<GeneratedFileSettings> fileSettings;
};

/// Where the configuration server is and what this game is called there.
class VelluConfigServerSettings : public Asset {
 public:
  enum class EServerType { DEVELOPMENT = 0, PRODUCTION = 1 };

  struct ConfigServerData {
    void Describe(Fields& fields);
    bool Equals(const ConfigServerData& other) const { return appId == other.appId && serverType == other.serverType; }

    std::string serverName;
    std::string appId;
    EServerType serverType = EServerType::PRODUCTION;
  };

  void Describe(Fields& fields) override;
  /// An authoring check; the game never calls it. True when `errors` stays empty.
  bool IsValid(std::vector<std::string>& errors) const;

  /// Real seconds for the client id and the data version.
  int requestTimeout = 4;
  std::vector<ConfigServerData> serverOptions;
  std::string selectedServerAppId;
  EServerType selectedServerType = EServerType::PRODUCTION;
  int selectedIndex = 0;
};

/// Registers once for a client id, then asks which data version applies to this app's version.
class VelluConfigServerLoginController : public std::enable_shared_from_this<VelluConfigServerLoginController> {
 public:
  static constexpr std::string_view CACHED_CLIENT_ID_KEY = "VELLU_CACHED_CLIENT_ID";

  /// Starts at once. Held by a `shared_ptr`, so that an answer that comes after it was let go is dropped.
  void Initialize(const VelluConfigServerSettings& settings,
                  std::function<void(const std::string&, const std::string&)> onLogin,
                  std::function<void(int, const std::string&)> onLoginError);
  void GetClientId();
  void CreateClientId();
  void DownloadConfigVersion();
  /// Stored, without forcing a save.
  void SetClientId(const std::string& id);
  void ClearUserCache();

  std::function<void(const std::string&, const std::string&)> OnLogin;
  std::function<void(int, const std::string&)> OnLoginError;
  std::string clientId;
  std::string dataVersion;

 private:
  void OnClientIdRequestComplete(const HttpResponse& response);
  void OnConfigVersionLoadComplete(const HttpResponse& response);
  void ReportError(const HttpResponse& response);
  /// With the settings' time-out.
  void Send(std::string target, std::optional<std::string> form,
            void (VelluConfigServerLoginController::*onComplete)(const HttpResponse&));

  const VelluConfigServerSettings* m_settings = nullptr;
};

/// Loads the configuration from the configuration server, falling back to the copy cached from the last download and
/// then to the built-in file.
class VelluConfigServerDataLoader : public ADataLoader {
 public:
  /// The key ends in a space: so it has always been stored.
  static constexpr std::string_view CACHED_GAME_CONFIG_KEY = "VELLU_CACHED_GAME_CONFIG ";
  static constexpr std::string_view CACHED_DATA_VERSION_KEY = "VELLU_CACHED_DATA_VERSION";
  static constexpr std::string_view PRODUCTION_SERVER_URL = "/configuration-feeder";
  static constexpr std::string_view DEVELOPMENT_SERVER_URL = "/configuration-feeder";

  /// A path on the online service.
  static std::string GetServerUrl(VelluConfigServerSettings::EServerType serverType);

  void Describe(Fields& fields) override;
  bool IsValid(std::vector<std::string>& errors) const override;

  /// The whole flow: client id, data version, then the configuration unless the cached one is of that version. Any
  /// failure falls back to the cached copy, then to the built-in file; without either `OnConfigDataLoadError` runs.
  template <class T>
  void LoadAsync(std::function<void(std::shared_ptr<T>)> onLoaded) {
    SetupAnyLoading<T>(std::move(onLoaded));
    LoginToVelluServer();
  }
  /// The cached copy, else the built-in file; `onLoaded` is not called when neither can be read.
  template <class T>
  void LoadCachedDataAsync(std::function<void(std::shared_ptr<T>)> onLoaded) {
    SetupAnyLoading<T>(std::move(onLoaded));
    TryLoadCachedConfig();
  }
  template <class T>
  void LoadDefaultDataAsync(std::function<void(std::shared_ptr<T>)> onLoaded) {
    SetupAnyLoading<T>(std::move(onLoaded));
    TryLoadDefaultConfig();
  }

  void ClearConfigCache();
  void ClearUserCache();

  std::function<void()> OnConfigDataLoadError;
  std::shared_ptr<VelluConfigServerSettings> m_configServerSettings;
  std::shared_ptr<GeneratedFileSettings> m_fileSettings;

  const std::string& clientId() const { return m_clientId; }
  const std::string& dataVersion() const { return m_dataVersion; }

 private:
  template <class T>
  void SetupAnyLoading(std::function<void(std::shared_ptr<T>)> onLoaded) {
    SetupCache();
    m_dataParser = std::make_shared<JsonDataParser<T>>(std::move(onLoaded), m_tracker.get());
  }
  void SetupCache();
  void LoginToVelluServer();
  void OnLogin(const std::string& clientId, const std::string& dataVersion);
  void OnLoginError(int code, const std::string& error);
  void LoadConfigData();
  void LoadConfigFromServer();
  bool TryLoadCachedConfig();
  bool TryLoadDefaultConfig();
  void OnConfigLoadComplete(const HttpResponse& response, const std::string& url);
  void OnGameConfigError(int code, const std::string& error);
  void OnGameConfig(const std::string& json);

  std::shared_ptr<IGenericServerDataParser> m_dataParser;
  std::string m_clientId;
  std::string m_dataVersion;
  std::string m_cachedDataVersion;
  std::shared_ptr<VelluConfigServerLoginController> m_loginController;
};

/// Runs the module's requests on a hidden object, which goes once none is left. It outlives a scene load, so that a
/// request under way still gets its answer.
class WebRequestService {
 public:
  /// A request to the online service: a path with its query, and a form for a POST.
  struct Request {
    std::string target;
    std::optional<std::string> form;
    /// Real seconds; 0 for no limit.
    float timeoutSeconds = 0;
    HttpResponse response;
  };

  /// `onComplete` gets the request with its response; with `autoDispose` the request is let go afterwards.
  static void StartWebRequest(std::shared_ptr<Request> request, std::function<void(Request&)> onComplete,
                              bool autoDispose);
  /// Requests under way.
  static int m_runnerCounter();
};

template <class T>
std::shared_ptr<T> OfflineConfigDataLoader::Load() {
  if (!fileSettings) return nullptr;
  const std::string variant = OfflineVariantSelector(*fileSettings).Select();
  if (variant.empty() || Trim(variant).empty()) return nullptr;
  std::shared_ptr<T> record = LoadVariant<T>(variant);
  if (record) ReportCurrentConfig(m_tracker.get(), record->variant);
  return record;
}

template <class T>
std::shared_ptr<T> OfflineConfigDataLoader::LoadVariant(std::string_view variantName) {
  if (!fileSettings) return nullptr;
  const std::optional<std::string> text = GeneratedFileSettings::LoadText(fileSettings->GetNameForVariant(variantName));
  if (!text) return nullptr;
  try {
    return AConfigData::Deserialize<T>(*text);
  } catch (const std::exception& error) {
    LogUnreadableConfig(error);
    return nullptr;
  }
}

}  // namespace sv
