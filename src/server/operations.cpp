/*
 * Changes the service's database and package folder directly, without going through the running
 * service. Each operation checks its input first, then opens the database for itself and writes.
 * Whatever reads a value and writes back one derived from it does both inside one `Transact`, so
 * that a service working on the same file cannot slip a change in between. `Publish` and
 * `SetPackage` share `WritePackage`, which puts the bytes on disk and their description in a row.
 */
#include "server/operations.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/database.h"
#include "engine/storage/zip.h"
#include "server/schema.h"

namespace sv::server {
namespace {

using Json = nlohmann::ordered_json;

// Binary mode keeps a zip's bytes as they are. A file that cannot be opened throws, while an empty
// one gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// `what` begins the message the operator reads, as in "the save is not JSON".
Json ParseJson(const std::string& text, const char* what) {
  try {
    return Json::parse(text);
  } catch (const Json::exception&) {
    throw std::runtime_error(std::string(what) + " is not JSON");
  }
}

// The machine's own clock. A service started with `--now` runs on a shifted one, so times written
// here can differ from its own.
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The file is written before the row, so that the row never names a file that is still incomplete.
// The caller supplies the transaction.
void WritePackage(Database& database, const std::string& dataFolder, const std::string& key, const std::string& bytes,
                  const Json& customData) {
  // A new name for each file, so that a game half-way through downloading the old one still gets it whole.
  const int64_t serial = Now();
  std::string file;
  // Two packages with the same key in one second need different names: for key "maps" at second
  // 1700 the first becomes maps_1700_0.zip, and the second finds it there and becomes
  // maps_1700_1.zip.
  for (int attempt = 0;; ++attempt) {
    file = key + "_" + std::to_string(serial) + "_" + std::to_string(attempt) + ".zip";
    if (!std::filesystem::exists(std::filesystem::path(dataFolder) / "packages" / file)) break;
  }
  std::filesystem::create_directories(std::filesystem::path(dataFolder) / "packages");
  {
    std::ofstream out(std::filesystem::path(dataFolder) / "packages" / file, std::ios::binary);
    out << bytes;
    // A stream does not throw by itself, and a full disk may show only when the buffer is written
    // out, hence the flush before the check.
    if (!out.flush()) throw std::runtime_error("cannot write the package " + file);
  }
  database.Run(
      "INSERT INTO packages(key, custom_data, file, size) VALUES (?, ?, ?, ?) ON CONFLICT(key) DO UPDATE SET "
      "custom_data = excluded.custom_data, file = excluded.file, size = excluded.size",
      {key, customData.dump(), file, static_cast<int64_t>(bytes.size())});
}

}  // namespace

const char* const Operations::SHEETS[5] = {"levels.csv", "constants.csv", "weapon_data.csv", "weapon_stats.csv",
                                           "boulder_stats.csv"};

Operations::Operations(std::string dataFolder) : dataFolder(std::move(dataFolder)) {
  // `OpenDatabase` creates a folder that is missing, so without this check a mistyped path would
  // get a new, empty database.
  if (!std::filesystem::is_directory(this->dataFolder))
    throw std::runtime_error("there is no folder " + this->dataFolder);
}

int64_t Operations::Publish(const std::string& sheetsFolder) {
  // At the top of the zip: the game unpacks a package into a folder of its own.
  Zip::Files files;
  for (const char* sheet : SHEETS) files[sheet] = ReadFile(std::filesystem::path(sheetsFolder) / sheet);
  const auto database = OpenDatabase(dataFolder);
  int64_t version = 0;
  // The counter, the package and the catalog entry change together, so that no number is used up
  // without its package and no manifest names a package without a row.
  database->Transact([&] {
    // The first publish inserts 1 and each later one adds 1. The value is read back inside the
    // same transaction, so two publishers cannot get the same version.
    database->Run(
        "INSERT INTO counters(name, value) VALUES ('data version', 1) "
        "ON CONFLICT(name) DO UPDATE SET value = value + 1");
    version = std::get<int64_t>(database->Run("SELECT value FROM counters WHERE name = 'data version'")[0][0]);
    const std::string key = DATA_PACKAGE_PREFIX + std::to_string(version);
    WritePackage(*database, dataFolder, key, Zip::Pack(files), {{"version", version}});
    Json versions = {{"manifest", Json::array({{{"key", key}}})}};
    const auto rows = database->Run("SELECT custom_data FROM catalog WHERE key = 'GAME_DATA_VERSIONS'");
    // Earlier entries follow the new one, so after versions 1 and 2 the third gives the order 3,
    // 2, 1. Only the "manifest" array is carried over; without one the list starts with this
    // version alone.
    if (!rows.empty()) {
      const Json earlier = Json::parse(std::get<std::string>(rows[0][0]));
      if (earlier.contains("manifest") && earlier["manifest"].is_array())
        for (const Json& entry : earlier["manifest"]) versions["manifest"].push_back(entry);
    }
    database->Run(
        "INSERT INTO catalog(key, custom_data) VALUES ('GAME_DATA_VERSIONS', ?) "
        "ON CONFLICT(key) DO UPDATE SET custom_data = excluded.custom_data",
        {versions.dump()});
  });
  return version;
}

void Operations::SetCatalogEntry(const std::string& key, const std::string& customData) {
  // Parsed before the database is opened, because `CatalogEntry` parses the stored text on each
  // read and would throw on anything else.
  const Json data = ParseJson(customData, "the custom data");
  OpenDatabase(dataFolder)
      ->Run(
          "INSERT INTO catalog(key, custom_data) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET custom_data = "
          "excluded.custom_data",
          {key, data.dump()});
}

void Operations::SetPackage(const std::string& key, const std::string& zipPath, const std::string& customData) {
  const Json data = ParseJson(customData, "the custom data");
  const std::string bytes = ReadFile(zipPath);
  // Unpacked only as a test; the file's own bytes are what gets stored.
  if (!Zip::Unpack(bytes)) throw std::runtime_error(zipPath + " is no sound zip");
  const auto database = OpenDatabase(dataFolder);
  database->Transact([&] { WritePackage(*database, dataFolder, key, bytes, data); });
}

void Operations::SendGift(const std::string& player, int64_t coins, int64_t gems, const std::string& message) {
  RequirePlayer(player);
  const auto database = OpenDatabase(dataFolder);
  // The whole list is read, extended and written back, so two gifts sent at once would lose one of
  // them without the transaction.
  database->Transact([&] {
    const auto rows = database->Run("SELECT value, lock FROM records WHERE player = ? AND key = 'rewards'", {player});
    Json gifts = rows.empty() ? Json::array() : Json::parse(std::get<std::string>(rows[0][0]));
    // A record that holds something other than a list is started afresh, since `push_back` throws
    // on an object.
    if (!gifts.is_array()) gifts = Json::array();
    gifts.push_back({{"gems", gems}, {"coins", coins}, {"message", message}});
    // Each write raises the lock by one, from 4 to 5 for example, and a new record starts at 1.
    const int64_t lock = rows.empty() ? 1 : std::get<int64_t>(rows[0][1]) + 1;
    // On a conflict `created` and `attachment` are not in the update, so an existing record keeps
    // both.
    database->Run(
        "INSERT INTO records(player, key, value, attachment, lock, created, modified) VALUES (?, 'rewards', ?, NULL, "
        "?, "
        "?, ?) ON CONFLICT(player, key) DO UPDATE SET value = excluded.value, lock = excluded.lock, "
        "modified = excluded.modified",
        {player, gifts.dump(), lock, Now(), Now()});
  });
}

void Operations::AssignGroup(const std::string& player, const std::string& testKey, const std::string& groupKey) {
  RequirePlayer(player);
  using Value = Database::Value;
  // An empty test clears both columns, even when a group is given, so that no group stands without
  // its test.
  OpenDatabase(dataFolder)
      ->Run("UPDATE players SET test_key = ?, group_key = ? WHERE id = ?",
            {testKey.empty() ? Value() : Value(testKey), testKey.empty() ? Value() : Value(groupKey), player});
}

void Operations::ForceSave(const std::string& player, const std::string& savePath) {
  RequirePlayer(player);
  const std::string save = ReadFile(savePath);
  // Only the outermost value has to be an object. The file's text is stored as it is, not written
  // out again from the parsed form.
  if (!ParseJson(save, "the save").is_object()) throw std::runtime_error("a save is a JSON object");
  const auto database = OpenDatabase(dataFolder);
  database->Transact([&] {
    const auto rows = database->Run("SELECT lock FROM records WHERE player = ? AND key = 'data'", {player});
    const int64_t lock = rows.empty() ? 1 : std::get<int64_t>(rows[0][0]) + 1;
    // The mark that makes the game take this save without asking the player; its next upload clears it.
    const std::string forced = R"({"conflictType":"FORCED_SUPPORT"})";
    database->Run(
        "INSERT INTO records(player, key, value, attachment, lock, created, modified) VALUES (?, 'data', ?, ?, ?, ?, "
        "?) ON CONFLICT(player, key) DO UPDATE SET value = excluded.value, attachment = excluded.attachment, "
        "lock = excluded.lock, modified = excluded.modified",
        {player, forced, save, lock, Now(), Now()});
  });
}

// The `records` table does not refer to `players`, so a mistyped id would get a record that
// belongs to nobody, and the update in `AssignGroup` would match no row without an error.
void Operations::RequirePlayer(const std::string& player) {
  if (OpenDatabase(dataFolder)->Run("SELECT 1 FROM players WHERE id = ?", {player}).empty())
    throw std::runtime_error("no player has the id " + player);
}

}  // namespace sv::server
