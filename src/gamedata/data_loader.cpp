/*
 * Finds out whether newer balance sheets are on offer, downloads them and moves them over the live
 * files. CheckForData loads the stored manifest and then starts one of two sources. The backend
 * source is a chain of callbacks, from OnGameDataVersions to OnZipData to OnZipDownload, while the
 * file-server source is one routine that awaits its requests. Both store the new manifest before
 * the sheets arrive and record the version number only after at least one sheet has, so a download
 * that brought nothing is not taken for an installed version. _isDownloadInProgress keeps a second
 * attempt from starting beside a running one.
 */
#include "gamedata/data_loader.h"

#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "engine/net/http.h"
#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "engine/storage/data_folder.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/constant_loader.h"
#include "run/levels/level_set_loader.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(DataLoader);

namespace {

// The build reads the "_android" bounds of a catalog entry: no build of this game runs on an iPhone.
constexpr std::string_view PLATFORM_SUFFIX = "_android";

std::string WithoutUnderscores(std::string_view name) {
  std::string text(name);
  std::erase(text, '_');
  return text;
}

/// A version entry's build bound: the platform's own, else the shared one.
std::optional<int> Bound(const Json& entry, std::string_view name) {
  // For "min" this looks up "min_android" first and "min" only when that is absent.
  const Json* bound = FindMember(entry, fmt::format("{}{}", name, PLATFORM_SUFFIX));
  if (!bound) bound = FindMember(entry, name);
  if (!bound) return std::nullopt;
  const std::optional<int> value = ValueAs<int>(*bound);
  // A bound that cannot be read must not pass for an open one, so it throws, and
  // OnGameDataVersions then gives up the whole choice.
  if (!value) throw std::runtime_error(fmt::format("the bound \"{}\" is no number", name));
  return value;
}

/// Whether the player's tags are exactly the entry's. Throws on an entry whose "tags" is no list of texts.
bool MatchesTags(const Json& entry, const std::vector<std::string>& playerTags, std::string_view& whyNot) {
  static const Json noTags = Json::array();
  const Json* tags = FindMember(entry, "tags");
  if (!tags) tags = &noTags;
  if (!tags->is_array()) throw std::runtime_error("\"tags\" is no list");
  // An entry without tags therefore suits only a player without tags, and a player who has just
  // "balance_test" takes no untagged entry.
  if (tags->size() != playerTags.size()) {
    whyNot = "[DataLoader] Skipping tags. Not matching count.";
    return false;
  }
  for (const std::string& tag : playerTags) {
    const bool isListed = std::ranges::any_of(*tags, [&](const Json& other) {
      if (!other.is_string()) throw std::runtime_error("a tag is no text");
      return other.get<std::string>() == tag;
    });
    if (!isListed) {
      whyNot = "[DataLoader] Skipping tags. Not matching strings.";
      return false;
    }
  }
  return true;
}

/// A file server's manifest, or nothing with the reason in `error`. One without a main group names no sheet.
std::optional<DataManifest> ReadServerManifest(std::string_view text, std::string& error) {
  const std::optional<Json> json = ParseJson(text);
  if (!json) {
    error = "the manifest is no JSON";
    return std::nullopt;
  }
  try {
    DataManifest manifest = DataManifest::FromJson(*json);
    // DownloadAndUpdateCSVs dereferences the main group unchecked, so its presence is settled
    // here. DataManifest::FromJson cannot demand it, because the manifest that the backend source
    // stores holds a version alone.
    if (!manifest.mainGroup) throw std::runtime_error("the manifest has no \"main\" group");
    return manifest;
  } catch (const std::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
}

}  // namespace

void DataLoader::Describe(Fields& fields) {
  fields("enableDataDownload", _enableDataDownload);
  fields("forceLocalData", _forceLocalData);
  fields("useBackend", _useBackend);
  fields("enableDebugs", _enableDebugs);
  fields("manifestURLDev", _manifestURLDev);
  fields("manifestURLProd", _manifestURLProd);
  fields("recheckTime", _recheckTime);
  fields("timeoutTime", _timeoutTime);
}

bool DataLoader::HasFiles() {
  const DataLoader* loader = instance() ? instance() : Scenes::Find<DataLoader>();
  // The local-data switch wins over the saved key. Without a loader the key alone decides.
  if (loader && loader->_forceLocalData) return false;
  return SaveController::HasKey(LAST_VERSION_DOWNLOADED_KEY);
}

std::optional<std::string> DataLoader::LoadFile(std::string_view filename) {
  // Spreadsheet programs like to put this in front.
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  std::optional<std::string> text = DataFolder::Read(filename);
  // Left in place, the mark would become part of the sheet's first cell.
  if (text && text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
  return text;
}

std::string DataLoader::GetFilePath(std::string_view filename) { return DataFolder::PathOf(filename); }

void DataLoader::DeleteFile(std::string_view filename) { DataFolder::Remove(filename); }

void DataLoader::DeleteAllFiles() {
  // With manifest.json gone, the next launch starts without a manifest, and then even a version
  // equal to the recorded one is downloaded again.
  for (const std::string_view filename : {MANIFEST_FILENAME, WEAPON_DATA_FILENAME, WEAPON_STATS_FILENAME,
                                          BOULDER_STATS_FILENAME, LEVELS_FILENAME, CONSTANTS_FILENAME}) {
    DeleteFile(filename);
    DeleteFile(fmt::format("{}{}", TEMP_PREFIX, filename));
  }
}

bool DataLoader::ReplaceTempFile(std::string_view prefix, std::string_view filename) {
  std::string source = fmt::format("{}{}", prefix, filename);
  // Only the file name loses its underscores, since the prefix may need its own:
  // GAME_DATA/weapon_stats.csv is tried first, then GAME_DATA/weaponstats.csv.
  if (!DataFolder::Exists(source)) source = fmt::format("{}{}", prefix, WithoutUnderscores(filename));
  if (!DataFolder::Exists(source)) return false;
  return DataFolder::Move(source, filename);
}

void DataLoader::OnServiceCreated() {
  if (SaveController::HasKey(DATA_BALANCE_TEST_KEY)) gameDataTags.emplace_back(BALANCE_TEST_TAG);
}

void DataLoader::Start() {
  if (_enableDataDownload) StartRoutine(CheckForData());
}

Routine DataLoader::CheckForData() {
  Scenes::unloaded().Subscribe(this, &DataLoader::OnSceneUnloaded);
  Scenes::loaded().Subscribe(this, &DataLoader::OnSceneLoaded);
  LoaderLog(fmt::format("Checking Variables: DownloadRecheckTime = {}", _recheckTime.Value()));
  LoaderLog(fmt::format("Checking Variables: TimeoutTime = {}", _timeoutTime.Value()));
  // Must come before the first check: both sources compare versions only when a manifest is
  // loaded.
  LoadCurrentManifest();
  const auto isLoggedIn = [] { return BackendLoader::instance() && BackendLoader::instance()->isLoggedIn(); };
  if (!_useBackend || isLoggedIn()) {
    co_await StartDownloadFiles();
  } else {
    BackendLoader::EventLogin().Subscribe(this, &DataLoader::OnBackendLogin);
  }
  // Repeats a check that ended without a result. With a recheck time of 30, one that failed at 100
  // seconds is tried again in the first frame after 130 in which the player is logged in. An
  // attempt started here while another runs returns at once from StartDownloadFiles.
  while (!_hasCheckedManifestThisSession && !_isCheckingManifest) {
    if (Time::time() - _lastCheckTime > static_cast<float>(_recheckTime.Value()) && isLoggedIn()) {
      co_await StartDownloadFiles();
    }
    // Gives the frame back; without it the loop would spin inside a single frame.
    co_await NextFrame();
  }
}

void DataLoader::LoadCurrentManifest() {
  const std::optional<std::string> text = DataFolder::Read(MANIFEST_FILENAME);
  if (!text) return;
  try {
    const std::optional<Json> json = ParseJson(*text);
    if (!json) throw std::runtime_error("no JSON");
    _manifest = DataManifest::FromJson(*json);
  } catch (const std::exception&) {
    LoaderLog(
        "[DataLoader] An error occured while loading the existing manifest. A new one should be downloaded "
        "shortly.");
    _manifest.reset();
  }
}

void DataLoader::OnBackendLogin() {
  // One login is enough: later ones must not start further downloads.
  BackendLoader::EventLogin().Unsubscribe(this);
  StartRoutine(StartDownloadFiles());
}

Routine DataLoader::StartDownloadFiles() {
  // The login event and the loop in CheckForData can both arrive here. The backend source clears
  // the flag in its callbacks and not at the end of its routine, which is over while the package
  // is still on its way.
  if (_isDownloadInProgress) co_return;
  _isDownloadInProgress = true;
  if (_useBackend) {
    co_await DownloadAndUpdateFromBackend();
  } else {
    co_await DownloadAndUpdateFromFileServer();
  }
}

Routine DataLoader::DownloadAndUpdateFromBackend() {
  if (!BackendLoader::instance() || !BackendLoader::instance()->isLoggedIn()) co_return;
  // Set before the request, because an answer that came at once would clear it first and the wait
  // below would then never end.
  _isChoosingVersion = true;
  // The answer may come after this loader is gone, so the callbacks hold a checked reference
  // instead of a bare this.
  const Ref self(this);
  BackendLoader::instance()->GetCatalogData(std::string(BACKEND_CATALOG_VERSIONS_KEY), [self](const Json* versions) {
    if (self) self->OnGameDataVersions(versions);
  });
  co_await Until([this] { return !_isChoosingVersion; });
  if (!_gameDataKey) {
    LoaderLog("[DataLoader] Could not load data versions.");
    co_return;
  }
  LoaderLog("[DataLoader] Found game data version key: " + *_gameDataKey);
  // Frames may have passed during the wait, so the backend is looked up again.
  if (!BackendLoader::instance()) co_return;
  BackendLoader::instance()->GetZipData(*_gameDataKey, [self](const ZipPackageDefinition* definition) {
    if (self) self->OnZipData(definition);
  });
}

void DataLoader::OnGameDataVersions(const Json* versions) {
  // Cleared ahead of every way out, so the waiting routine goes on whether or not a version fits.
  _isChoosingVersion = false;
  const int build = BuildInfo::info().buildNumber;
  try {
    // The first entry that fits wins, so their order in the catalog matters. Both bounds are
    // inclusive: with min 100 and max 120, builds 100 and 120 fit and 121 does not. A null answer
    // is treated as an empty list.
    for (const Json& entry : versions ? ListMember(*versions, "manifest") : Json::array()) {
      if (!entry.is_object()) throw std::runtime_error("a version entry is no object");
      const std::optional<int> lowest = Bound(entry, "min");
      if (lowest && build < *lowest) continue;
      const std::optional<int> highest = Bound(entry, "max");
      if (highest && build > *highest) continue;
      std::string_view whyNot;
      if (!MatchesTags(entry, gameDataTags, whyNot)) {
        LoaderLog(whyNot);
        continue;
      }
      const std::optional<std::string> key = Member<std::string>(entry, "key");
      // The type is tested on the entry itself, so a key given as a number is refused whatever the
      // conversion made of it.
      if (!key || !FindMember(entry, "key")->is_string()) throw std::runtime_error("a version entry has no \"key\"");
      _gameDataKey = *key;
      return LoaderLog("[DataLoader] Set gameDataKey: " + *key);
    }
  } catch (const std::exception& error) {
    // A damaged entry also drops a key chosen earlier, and the waiting routine then stops. Entries
    // behind the chosen one are not looked at.
    _gameDataKey.reset();
    return Log::Error("[DataLoader] Failed to load GAME_DATA_VERSIONS\n{}", error.what());
  }
  // A later check that finds nothing keeps to the version that an earlier one chose.
  if (_gameDataKey) return LoaderLog("[DataLoader] No other version was found. Keeping " + *_gameDataKey);
  Log::Error("[DataLoader] No valid version was found. Not loading anyting.");
}

void DataLoader::OnZipData(const ZipPackageDefinition* definition) {
  std::optional<DataManifest> offered;
  if (definition) {
    try {
      offered = DataManifest::FromCustomData(definition->customData ? *definition->customData : Json());
    } catch (const std::exception& error) {
      Log::Warning("[DataLoader] The data package {} is not usable: {}", definition->key, error.what());
    }
  }
  if (!offered) {
    _isDownloadInProgress = false;
    // Starts the waiting time anew. As the session is not marked as checked, CheckForData tries
    // again once that time is over.
    _lastCheckTime = Time::time();
    return;
  }
  const int stored = SaveController::GetInt(LAST_VERSION_DOWNLOADED_KEY, 0);
  // The comparison uses the recorded number and not the manifest's own, because the manifest is
  // replaced before its sheets arrive. With 7 recorded, an offered 7 is up to date and 8 is
  // downloaded, even if a failed attempt already left a manifest of version 8.
  if (_manifest && stored >= offered->version) {
    LoaderLog(fmt::format("[DataLoader.Backend] Current manifest is up to date: {} < {}", offered->version, stored));
    _isDownloadInProgress = false;
    _hasCheckedManifestThisSession = true;
    return;
  }
  LoaderLog(_manifest ? "[DataLoader.Backend] Current manifest is outdated. Replacing."
                      : "[DataLoader.Backend] No existing manifest. Creating a new one.");
  // Comes before the download, since OnZipDownload takes the version to record from _manifest.
  ReplaceManifest(Dump(offered->ToJSONNode()), *offered);
  DownloadDataFromBackend(*definition);
  // Set although the package may still be downloading. It ends the loop in CheckForData, which
  // therefore does not repeat a download that fails from here on.
  _hasCheckedManifestThisSession = true;
}

void DataLoader::DownloadDataFromBackend(const ZipPackageDefinition& definition) {
  const auto package = definition.packages.find("Default");
  BackendLoader* backend = BackendLoader::instance();
  if (package == definition.packages.end() || package->second.url.empty() || !backend) {
    Log::Warning("[DataLoader] The data package {} has no \"Default\" package to download.", definition.key);
    // Takes the same way as a failed download, which clears the progress flag.
    return OnZipDownload(nullptr);
  }
  const Ref self(this);
  // The routine runs on the backend and not on this loader, hence the check of self in the
  // callback.
  backend->StartRoutine(backend->DownloadAndUnzip(
      package->second.url, DataFolder::PathOf(BACKEND_DATA_ZIP), DataFolder::PathOf(BACKEND_DATA_DOWNLOAD_FOLDER),
      [self](const std::string* folder) {
        if (self) self->OnZipDownload(folder);
      },
      true));
}

void DataLoader::OnZipDownload(const std::string* folder) {
  LoaderLog("[DataLoader] OnZipDownload");
  if (!folder) {
    _isDownloadInProgress = false;
    return;
  }
  // The argument only tells success from failure. The names are built from the constant because
  // ReplaceTempFile works with names inside the data folder.
  const std::string prefix = fmt::format("{}/", BACKEND_DATA_DOWNLOAD_FOLDER);
  int replaced = 0;
  // A sheet that the package lacks leaves its live file as it was, and one replaced sheet is
  // enough to go on.
  for (const std::string_view sheet : SHEETS) replaced += ReplaceTempFile(prefix, sheet) ? 1 : 0;
  if (replaced == 0) {
    // Recording it would keep the same version from being offered again.
    Log::Warning("[DataLoader] The package of version {} holds none of the sheets.", _manifest->version);
    _isDownloadInProgress = false;
    return;
  }
  // Recorded after the moves: a launch that ends before this point keeps the old number and is
  // offered the version again.
  RecordVersion();
  _isDownloadInProgress = false;
  // The tables are told to read again only now that the new files are in place.
  LevelSetLoader::ForceReloadCSVs();
  WeaponController::SetForceReloadCSVs(true);
  ConstantLoader::instance().forceReloadCSVs = true;
  TryForceReload();
}

Routine DataLoader::DownloadAndUpdateFromFileServer() {
  _isCheckingManifest = true;
  const std::string address =
      BuildInfo::info().useDataProdManifest ? _manifestURLProd.Value() : _manifestURLDev.Value();
  LoaderLog("[DataLoader] Beginning download of manifest: " + address);
  const HttpResponse response =
      co_await Http::Send({.url = address, .timeoutSeconds = static_cast<float>(_timeoutTime.Value())});
  // Starts as the request's own error and is overwritten with the reason when the body arrives but
  // is no usable manifest.
  std::string error = response.error;
  std::optional<DataManifest> downloaded;
  if (response.isOk()) {
    LoaderLog("[DataLoader] Raw Download:\n" + response.body);
    downloaded = ReadServerManifest(response.body, error);
  }
  if (!downloaded) {
    Log::Warning("[DataLoader] Error:\n{}", error);
    _isDownloadInProgress = false;
  } else if (_manifest && SaveController::GetInt(LAST_VERSION_DOWNLOADED_KEY, 0) >= downloaded->version) {
    LoaderLog("[DataLoader] Current manifest is up to date.");
    _isDownloadInProgress = false;
    _hasCheckedManifestThisSession = true;
  } else {
    LoaderLog(_manifest ? "[DataLoader] Current manifest is outdated. Replacing."
                        : "[DataLoader] No existing manifest. Creating a new one.");
    // The text is stored as it was received, so the file keeps the groups and addresses that
    // ToJSONNode would leave out.
    ReplaceManifest(response.body, *downloaded);
    co_await DownloadAndUpdateCSVs();
    _hasCheckedManifestThisSession = true;
  }
  _lastCheckTime = Time::time();
  _isCheckingManifest = false;
  _isInitialized = true;
}

Routine DataLoader::DownloadAndUpdateCSVs() {
  LoaderLog("Starting Download and Update CSV");
  // A copy that lives as long as the routine: the addresses below are views into it and must stay
  // valid across the awaited requests, whatever happens to _manifest.
  const DataGroup main = *_manifest->mainGroup;
  // Must stand in the order of SHEETS, as one index picks both the address and the file name.
  const std::string_view urls[] = {main.boulderStats.url, main.weaponStats.url, main.weaponData.url, main.levels.url,
                                   main.constants.url};
  int arrived = 0;
  for (size_t i = 0; i < std::size(SHEETS); ++i) {
    // One left by a launch that ended mid-download may be of another version: only this attempt's sheets go live.
    const std::string temp = fmt::format("{}{}", TEMP_PREFIX, SHEETS[i]);
    DeleteFile(temp);
    const HttpResponse response =
        co_await Http::Send({.url = std::string(urls[i]), .timeoutSeconds = static_cast<float>(_timeoutTime.Value())});
    if (!response.isOk()) {
      Log::Warning("[DataLoader] Error:\n{}", response.error);
    } else if (DataFolder::Write(temp, response.body)) {
      ++arrived;
      LoaderLog(fmt::format("[DataLoader] Completed Download: {} > {}", SHEETS[i], temp));
    }
  }
  // Swapped only after the last request, so the live files are not exchanged one by one during
  // slow downloads. A sheet that failed has no temporary file and keeps its live one.
  for (const std::string_view sheet : SHEETS) ReplaceTempFile(TEMP_PREFIX, sheet);
  // One arrival counts as the version: if 3 of 5 sheets came, the number is recorded and the other
  // two stay as they were.
  if (arrived > 0) {
    RecordVersion();
  } else {
    Log::Warning("[DataLoader] No sheet of version {} arrived.", _manifest->version);
  }
  _isDownloadInProgress = false;
}

void DataLoader::ReplaceManifest(std::string_view rawData, DataManifest offered) {
  // A failed write only warns. The manifest in memory is replaced regardless, and this session
  // continues with it.
  if (!DataFolder::Write(MANIFEST_FILENAME, rawData)) Log::Warning("[DataLoader] The manifest cannot be written");
  _manifest = std::move(offered);
}

void DataLoader::RecordVersion() {
  // Needs a manifest, so both callers run after ReplaceManifest. The number is saved locally
  // because it describes the files in this data folder.
  SaveController::SetInt(LAST_VERSION_DOWNLOADED_KEY, _manifest->version, SaveLocation::LocalOnly);
  LoaderLog(fmt::format("[DataLoader] Set downloaded file version: {}", _manifest->version));
}

void DataLoader::TryForceReload() {
  // Set before TryShowPopup, which may clear it at once. If a popup or a run is showing, the two
  // events subscribed below repeat that test later.
  _hasPendingRestart = true;
  if (const auto popups = PopupController::instance())
    popups->EventStackChanged.Subscribe(this, &DataLoader::OnPopupStackChange);
  if (const auto ui = UIController::instance())
    ui->EventAnimationComplete.Subscribe(this, &DataLoader::OnUIScreenAnimationComplete);
  TryShowPopup();
}

void DataLoader::OnPopupStackChange() { TryShowPopup(); }

void DataLoader::OnUIScreenAnimationComplete() { TryShowPopup(); }

void DataLoader::TryShowPopup() {
  const auto popups = PopupController::instance();
  const auto ui = UIController::instance();
  // A missing controller counts as showing nothing.
  const bool isRunShowing =
      ui && (ui->currentActiveScreen == ScreenType::InGame || ui->currentActiveScreen == ScreenType::Result);
  // The new sheets wait for the next load of the gameplay scene either way; nothing is shown.
  if ((!popups || popups->numActivePopups() == 0) && !isRunShowing) _hasPendingRestart = false;
}

void DataLoader::OnSceneLoaded() { _hasPendingRestart = false; }

void DataLoader::OnSceneUnloaded() {
  // While the restart is still pending, leaving the scene makes the two events needless, as
  // OnSceneLoaded clears the flag itself.
  if (!_hasPendingRestart) return;
  if (const auto popups = PopupController::instance()) popups->EventStackChanged.Unsubscribe(this);
  if (const auto ui = UIController::instance()) ui->EventAnimationComplete.Unsubscribe(this);
}

void DataLoader::LoaderLog(std::string_view text) const {
  // The text goes in as an argument and not as the format, because a logged manifest is full of
  // braces.
  if (_enableDebugs) Log::Info("{}", text);
}

}  // namespace sv
