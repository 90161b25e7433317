#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/controllers/persistent_service.h"
#include "core/json_fwd.h"
#include "core/tunables/references.h"
#include "engine/scene/routine.h"
#include "gamedata/data_manifest.h"

namespace sv {

struct ZipPackageDefinition;

/// The balance sheets that replace the built-in ones without a new build. After the login it finds the data version
/// that suits this build, downloads it into the player's data folder, swaps the five sheets in, records the version
/// and has the level set, the weapon templates and the constants read them again. Its source is the backend (a
/// catalog entry names the version, a package holds the sheets) or a plain file server (a manifest names the version
/// and the sheets' addresses).
///
/// A table loader uses its built-in data when `HasFiles` is false, when `LoadFile` gives nothing, or when the text does
/// not parse. The static operations need no live loader.
class DataLoader : public PersistentService<DataLoader> {
 public:
  /// It reads the save when created.
  static constexpr int ORDER = 0;

  static constexpr std::string_view BACKEND_CATALOG_VERSIONS_KEY = "GAME_DATA_VERSIONS";
  static constexpr std::string_view BACKEND_DATA_DOWNLOAD_FOLDER = "GAME_DATA";
  static constexpr std::string_view BACKEND_DATA_ZIP = "GAME_DATA.zip";
  static constexpr std::string_view LAST_VERSION_DOWNLOADED_KEY = "LAST_VERSION_DOWNLOADED";
  /// Any value puts the player among the testers of "balance_test" data.
  static constexpr std::string_view DATA_BALANCE_TEST_KEY = "DATA_BALANCE_TEST";
  static constexpr std::string_view BALANCE_TEST_TAG = "balance_test";
  static constexpr std::string_view MANIFEST_FILENAME = "manifest.json";
  static constexpr std::string_view BOULDER_STATS_FILENAME = "boulder_stats.csv";
  static constexpr std::string_view WEAPON_STATS_FILENAME = "weapon_stats.csv";
  static constexpr std::string_view WEAPON_DATA_FILENAME = "weapon_data.csv";
  static constexpr std::string_view LEVELS_FILENAME = "levels.csv";
  static constexpr std::string_view CONSTANTS_FILENAME = "constants.csv";
  static constexpr std::string_view TEMP_PREFIX = "temp_";
  /// In the order they are downloaded and replaced.
  static constexpr std::string_view SHEETS[] = {BOULDER_STATS_FILENAME, WEAPON_STATS_FILENAME, WEAPON_DATA_FILENAME,
                                                LEVELS_FILENAME, CONSTANTS_FILENAME};

  /// Whether downloaded data may be used. The files themselves may still be missing.
  static bool HasFiles();
  static std::optional<std::string> LoadFile(std::string_view filename);
  /// Empty for a name that leads out of the data folder.
  static std::string GetFilePath(std::string_view filename);
  static void DeleteFile(std::string_view filename);
  /// The manifest and the sheets, half-installed ones too. `HasFiles` stays as it was.
  static void DeleteAllFiles();
  /// Moves `prefix` + `filename` (or, failing that, the name without its '_'s) over `filename`. False, with the live
  /// file as it was, when neither is there.
  static bool ReplaceTempFile(std::string_view prefix, std::string_view filename);

  void Describe(Fields& fields) override;
  void Start() override;

  bool enableDataDownload() const { return _enableDataDownload; }
  bool forceLocalData() const { return _forceLocalData; }
  /// The installed version's, from "manifest.json" or the last download; null when there is none or it is damaged.
  const std::optional<DataManifest>& manifest() const { return _manifest; }
  /// Set by the file-server source at the end of each attempt.
  bool isInitialized() const { return _isInitialized; }
  /// The version was up to date, or a download was started (backend) or completed (file server).
  bool hasCheckedManifestThisSession() const { return _hasCheckedManifestThisSession; }
  /// New sheets arrived while a run or a popup was showing; the next load of the gameplay scene takes them.
  bool hasPendingRestart() const { return _hasPendingRestart; }
  /// The backend's key of the chosen data version; nothing before a choice, or when none fitted.
  const std::optional<std::string>& gameDataKey() const { return _gameDataKey; }
  /// Exactly the tags of a catalog version that this player may take.
  std::vector<std::string> gameDataTags;

  /// The version choice, on the custom data of "GAME_DATA_VERSIONS"; null when it could not be had.
  void OnGameDataVersions(const Json* versions);
  /// The package check, on the definition of the chosen version; null when the request failed.
  void OnZipData(const ZipPackageDefinition* definition);
  /// The unpacked folder, or null when the download failed.
  void OnZipDownload(const std::string* folder);

 private:
  void OnServiceCreated() override;
  Routine CheckForData();
  void LoadCurrentManifest();
  Routine StartDownloadFiles();
  void OnBackendLogin();
  Routine DownloadAndUpdateFromBackend();
  void DownloadDataFromBackend(const ZipPackageDefinition& definition);
  Routine DownloadAndUpdateFromFileServer();
  Routine DownloadAndUpdateCSVs();
  void ReplaceManifest(std::string_view rawData, DataManifest offered);
  void RecordVersion();
  void TryForceReload();
  /// No popup tells of new data: it waits for the next load either way.
  void TryShowPopup();
  void ShowReloadPopup() { _hasPendingRestart = false; }
  void OnPopupStackChange();
  void OnUIScreenAnimationComplete();
  void OnSceneLoaded();
  void OnSceneUnloaded();
  /// Only when `_enableDebugs` is set; warnings and errors always go out.
  void LoaderLog(std::string_view text) const;

  bool _enableDataDownload = true;
  bool _forceLocalData = false;
  bool _useBackend = true;
  bool _enableDebugs = false;
  StringReference _manifestURLDev;
  StringReference _manifestURLProd;
  /// Game seconds between two checks that did not finish.
  IntReference _recheckTime = 30;
  /// Real seconds that each file-server request may take.
  IntReference _timeoutTime = 10;

  std::optional<DataManifest> _manifest;
  bool _isInitialized = false;
  bool _hasCheckedManifestThisSession = false;
  float _lastCheckTime = 0;
  bool _isCheckingManifest = false;
  bool _isDownloadInProgress = false;
  bool _isChoosingVersion = false;
  std::optional<std::string> _gameDataKey;
  bool _hasPendingRestart = false;
};

}  // namespace sv
