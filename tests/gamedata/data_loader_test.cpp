#include "gamedata/data_loader.h"

#include <filesystem>
#include <fstream>

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/zip.h"
#include "gamedata/backend/backend_loader.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "server/operations.h"
#include "support/game_test.h"
#include "support/loopback_service.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr std::string_view LAST_VERSION = DataLoader::LAST_VERSION_DOWNLOADED_KEY;
constexpr std::string_view FIRST_REWARD = "Powder Peak,1,Levels/Level1,ParticlesHillSnow,1,1,1,10,1,0,0,0,0,0,1,3,20,";
constexpr std::string_view RAISED_REWARD =
    "Powder Peak,1,Levels/Level1,ParticlesHillSnow,1,1,1,10,1,0,0,0,0,0,1,3,777,";

std::string BuiltInSheet(std::string_view name) {
  std::ifstream file(std::filesystem::path(Content::folder()) / "sheets" / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string RaisedLevels() {
  const std::string levels = BuiltInSheet(DataLoader::LEVELS_FILENAME);
  EXPECT_TRUE(Contains(levels, FIRST_REWARD));
  return ReplaceAll(levels, FIRST_REWARD, RAISED_REWARD);
}

int FirstReward() { return LevelController::instance()->mainLevelSet().GetLevel(1).GetCheckpointReward(0).coinReward; }

class DataLoaderTest : public GameTest {
 protected:
  /// The game's sheets, but for level 1's first reward, as the next data version of the game's own service.
  void PublishRaisedReward() {
    const std::filesystem::path folder = std::filesystem::path(DataFolder::path()) / "edited";
    std::filesystem::create_directories(folder);
    for (const std::string_view sheet : DataLoader::SHEETS) {
      std::ofstream(folder / sheet, std::ios::binary)
          << (sheet == DataLoader::LEVELS_FILENAME ? RaisedLevels() : BuiltInSheet(sheet));
    }
    server::Operations(DataFolder::path()).Publish(folder.string());
  }

  /// Replaces the bytes of the only package that the service serves.
  static void DamagePackage(const std::string& bytes) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(DataFolder::path()) / "packages"))
      std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << bytes;
  }

  void RunUntilChecked() {
    for (int frame = 0; frame < 600 && !DataLoader::instance()->hasCheckedManifestThisSession(); ++frame) RunFrames();
    RunFrames(10);
  }
};

TEST_F(DataLoaderTest, APublishedVersionIsDownloadedOnceAndAppliesAtTheNextLoad) {
  PublishRaisedReward();
  LaunchGame();
  RunUntilChecked();
  EXPECT_EQ(Prefs::GetInt(LAST_VERSION), 1);
  EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), RaisedLevels());
  EXPECT_EQ(DataFolder::Read(DataLoader::MANIFEST_FILENAME), R"({"version":1})");
  EXPECT_FALSE(DataFolder::Exists(DataLoader::BACKEND_DATA_ZIP));
  EXPECT_TRUE(WeaponController::forceReloadCSVs());
  // On the hub with no popup open, nothing waits: the next run loads the scene anyway.
  EXPECT_FALSE(DataLoader::instance()->hasPendingRestart());
  EXPECT_EQ(FirstReward(), 20);
  LoadGameplayScene();
  EXPECT_EQ(FirstReward(), 777);

  RelaunchGame();
  RunUntilChecked();
  EXPECT_TRUE(Logged("[DataLoader.Backend] Current manifest is up to date: 1 < 1"));
  EXPECT_EQ(FirstReward(), 777);
}

TEST_F(DataLoaderTest, APackageThatCannotBeUnpackedWhollyChangesNoSheet) {
  DataFolder::Write(DataLoader::LEVELS_FILENAME, "kept");
  PublishRaisedReward();
  const std::string sound = Zip::Pack({{"levels.csv", RaisedLevels()}, {"constants.csv", "name,type,value"}});
  const std::string cutOff = sound.substr(0, sound.size() / 2);
  const std::string escaping = Zip::Pack({{"levels.csv", RaisedLevels()}, {"../levels.csv", "escaped"}});
  const std::string noSheet = Zip::Pack({{"notes.txt", "nothing here"}});
  bool isFirst = true;
  for (const std::string& bytes : {cutOff, escaping, noSheet}) {
    DamagePackage(bytes);
    std::exchange(isFirst, false) ? LaunchGame() : RelaunchGame();
    RunUntilChecked();
    EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), "kept");
    EXPECT_FALSE(Prefs::HasKey(LAST_VERSION));
  }
  // The manifest names the version, so the next launch tries it again.
  EXPECT_EQ(DataFolder::Read(DataLoader::MANIFEST_FILENAME), R"({"version":1})");
  DamagePackage(sound);
  RelaunchGame();
  RunUntilChecked();
  EXPECT_EQ(Prefs::GetInt(LAST_VERSION), 1);
  EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), RaisedLevels());
}

TEST_F(DataLoaderTest, TheFirstVersionThatFitsTheBuildAndTheTagsIsChosen) {
  // Build 110, as the release would be, on a platform that reads the "_android" bounds.
  Content::Override("BuildInfo", "buildNumber", "110");
  isOnline = false;
  LaunchGame({{std::string(DataLoader::DATA_BALANCE_TEST_KEY), 1}});
  DataLoader& loader = *DataLoader::instance();
  EXPECT_EQ(loader.gameDataTags, std::vector<std::string>{"balance_test"});
  // Those that find nothing first: a later choice that finds nothing keeps an earlier one's key.
  const std::tuple<std::vector<std::string>, std::string_view, std::string_view> cases[] = {
      {{"balance_test"}, R"([{"tags": ["Balance_test"], "key": "A"}, {"key": "B"}])", ""},
      {{}, R"([{"min": 111, "key": "A"}, {"max_android": 109, "max": 200, "key": "B"}])", ""},
      {{}, R"([{"min": 100, "min_android": 120, "key": "A"}, {"key": "B"}])", "B"},
      {{}, R"([{"max_android": 100, "max": 200, "key": "A"}, {"min": 110, "max": 110, "key": "C"}])", "C"},
      {{}, R"([{"key": "A"}, {"key": "B"}])", "A"},
      {{}, R"([{"tags": ["balance_test"], "key": "A"}, {"tags": [], "key": "B"}])", "B"},
      {{"balance_test"},
       R"([{"key": "A"}, {"tags": ["balance_test", "x"], "key": "B"}, {"tags": ["balance_test"], "key": "C"}])",
       "C"},
      // A malformed entry ends the choice with no key.
      {{}, R"([{"tags": "balance_test", "key": "A"}])", ""},
      {{}, R"([{"min": "soon", "key": "A"}])", ""},
      {{}, R"([5])", ""},
      {{}, R"([{"tags": []}])", ""}};
  for (const auto& [tags, entries, key] : cases) {
    loader.gameDataTags = tags;
    const Json versions = {{"manifest", *ParseJson(entries)}};
    loader.OnGameDataVersions(&versions);
    EXPECT_EQ(loader.gameDataKey().value_or(""), key) << entries;
  }
  EXPECT_TRUE(Logged("[DataLoader] Failed to load GAME_DATA_VERSIONS"));
  EXPECT_TRUE(Logged("[DataLoader] No valid version was found. Not loading anyting."));

  // A later check that finds no version keeps the one chosen before.
  const Json fits = {{"manifest", *ParseJson(R"([{"key": "A"}])")}};
  const Json none = {{"manifest", Json::array()}};
  loader.gameDataTags = {};
  loader.OnGameDataVersions(&fits);
  loader.OnGameDataVersions(&none);
  loader.OnGameDataVersions(nullptr);
  EXPECT_EQ(loader.gameDataKey(), "A");
}

TEST_F(DataLoaderTest, ADefinitionWithoutADefaultPackageIsAFailedDownload) {
  isOnline = false;
  LaunchGame();
  DataLoader& loader = *DataLoader::instance();
  ZipPackageDefinition definition{.key = "GAME_DATA_4", .customData = std::make_shared<Json>(Json{{"version", 4}})};
  loader.OnZipData(&definition);
  EXPECT_TRUE(Logged("has no \"Default\" package"));
  EXPECT_EQ(DataFolder::Read(DataLoader::MANIFEST_FILENAME), R"({"version":4})");
  EXPECT_FALSE(Prefs::HasKey(LAST_VERSION));
  EXPECT_TRUE(loader.hasCheckedManifestThisSession());
}

using DataFileTest = EngineTest;

TEST_F(DataFileTest, ASheetMayArriveWithoutUnderscores) {
  DataFolder::Write("GAME_DATA/weapondata.csv", "new");
  DataFolder::Write(DataLoader::WEAPON_DATA_FILENAME, "old");
  DataFolder::Write(DataLoader::LEVELS_FILENAME, "old");
  EXPECT_TRUE(DataLoader::ReplaceTempFile("GAME_DATA/", DataLoader::WEAPON_DATA_FILENAME));
  EXPECT_FALSE(DataLoader::ReplaceTempFile("GAME_DATA/", DataLoader::LEVELS_FILENAME));
  EXPECT_EQ(DataFolder::Read(DataLoader::WEAPON_DATA_FILENAME), "new");
  EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), "old");
  EXPECT_FALSE(DataFolder::Exists("GAME_DATA/weapondata.csv"));
}

/// The file-server source against the game's own service over loopback HTTP, which serves its newest published data
/// version as a file server would.
class FileServerTest : public EngineTest {
 protected:
  /// The game's sheets, as the service's next data version.
  static int64_t Publish(const LoopbackService& service) {
    return server::Operations(service.folder().string()).Publish(Content::folder() + "/sheets");
  }

  /// Replaces the package of a published version with one that holds only these sheets.
  static void Repack(const LoopbackService& service, int64_t version, const Zip::Files& sheets) {
    const std::filesystem::path zip = service.folder() / "repacked.zip";
    std::ofstream(zip, std::ios::binary) << Zip::Pack(sheets);
    server::Operations(service.folder().string())
        .SetPackage(fmt::format("GAME_DATA_{}", version), zip.string(), fmt::format(R"({{"version": {}}})", version));
  }

  static Zip::Files BuiltInSheetsBut(std::string_view left) {
    Zip::Files sheets;
    for (const std::string_view sheet : DataLoader::SHEETS)
      if (sheet != left) sheets[std::string(sheet)] = BuiltInSheet(sheet);
    return sheets;
  }

  /// A data loader of the file-server source, as a launch starts it, reading the manifest at that path of the service.
  DataLoader& CheckFileServer(std::string_view manifestPath = "/data/manifest.json") {
    Spawn(
        fmt::format("DataLoader: {{useBackend: false, enableDebugs: true, timeoutTime: 2, "
                    "manifestURLProd: '{0}{1}', manifestURLDev: '{0}/data/development.json'}}",
                    address, manifestPath));
    return *DataLoader::instance();
  }

  void RunWhileChecking(DataLoader& loader, int frames = 120) {
    for (int frame = 0; frame < frames && !loader.hasCheckedManifestThisSession(); ++frame) {
      Http::AwaitAnswers(0.05);
      RunFrames();
    }
  }

  LoopbackService service;
  const std::string address = Network::serverUrl();
};

TEST_F(FileServerTest, EachSheetThatArrivesReplacesItsOwnAndTheVersionIsRecorded) {
  ASSERT_EQ(Publish(service), 1);
  // The service has no levels sheet of this version to give.
  Repack(service, 1, BuiltInSheetsBut(DataLoader::LEVELS_FILENAME));
  DataFolder::Write(DataLoader::LEVELS_FILENAME, "kept");
  // Left by a launch that ended mid-download, of whichever version that was.
  DataFolder::Write("temp_levels.csv", "stale");
  DataLoader& loader = CheckFileServer();
  RunWhileChecking(loader);
  EXPECT_TRUE(loader.isInitialized());
  EXPECT_EQ(Prefs::GetInt(LAST_VERSION), 1);
  EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), "kept");
  EXPECT_FALSE(DataFolder::Exists("temp_levels.csv"));
  EXPECT_EQ(DataFolder::Read(DataLoader::WEAPON_DATA_FILENAME), BuiltInSheet(DataLoader::WEAPON_DATA_FILENAME));
  EXPECT_EQ(DataFolder::Read(DataLoader::CONSTANTS_FILENAME), BuiltInSheet(DataLoader::CONSTANTS_FILENAME));
  EXPECT_FALSE(DataFolder::Exists("temp_weapon_data.csv"));
  // The manifest is kept as it came, groups and all.
  const std::optional<Json> manifest = ParseJson(DataFolder::Read(DataLoader::MANIFEST_FILENAME).value_or(""));
  ASSERT_TRUE(manifest);
  EXPECT_EQ((*manifest)["version"], 1);
  EXPECT_EQ((*manifest)["main"]["url_levels"], address + "/data/1/levels.csv");
  EXPECT_EQ((*manifest)["groups"], Json::array());
  // The file server's sheets wait for the next start of the game.
  EXPECT_FALSE(WeaponController::forceReloadCSVs());

  Relaunch();
  RunWhileChecking(CheckFileServer());
  EXPECT_TRUE(Logged("[DataLoader] Current manifest is up to date."));
  EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), "kept");

  // The next version, whole, replaces every sheet.
  ASSERT_EQ(Publish(service), 2);
  Relaunch();
  RunWhileChecking(CheckFileServer());
  EXPECT_EQ(Prefs::GetInt(LAST_VERSION), 2);
  EXPECT_EQ(DataFolder::Read(DataLoader::LEVELS_FILENAME), BuiltInSheet(DataLoader::LEVELS_FILENAME));
}

TEST_F(FileServerTest, AManifestThatDoesNotReadOrOfWhichNoSheetArrivesRecordsNothing) {
  // Before anything is published the service has no manifest; its other routes give no manifest either.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/data/manifest.json", "HTTP 404"},
      {"/configuration-feeder/config?coordinate.appId=1", "the manifest is no JSON"},
      {"/configuration-feeder/config?coordinate.appId=1&coordinate.platform=android",
       "the manifest has no \"main\" group"}};
  for (const auto& [path, error] : cases) {
    Relaunch();
    DataLoader& loader = CheckFileServer(path);
    RunWhileChecking(loader, 30);
    EXPECT_TRUE(Logged(error)) << path;
    EXPECT_TRUE(loader.isInitialized());
    EXPECT_FALSE(loader.hasCheckedManifestThisSession());
    EXPECT_FALSE(DataFolder::Exists(DataLoader::MANIFEST_FILENAME));
  }

  // The version's sheets are all missing: it is not recorded, so a later launch tries it again.
  ASSERT_EQ(Publish(service), 1);
  Repack(service, 1, {{"notes.txt", "no sheet"}});
  Relaunch();
  RunWhileChecking(CheckFileServer());
  EXPECT_TRUE(DataLoader::instance()->hasCheckedManifestThisSession());
  EXPECT_FALSE(Prefs::HasKey(LAST_VERSION));
  EXPECT_TRUE(Logged("[DataLoader] No sheet of version 1 arrived."));
}

}  // namespace
}  // namespace sv
