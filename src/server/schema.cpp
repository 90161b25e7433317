/*
 * Opens the service's SQLite file and looks up catalog entries, whose stored rows take precedence
 * over the authored content.
 */
#include "server/schema.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/database.h"

namespace sv::server {

std::unique_ptr<Database> OpenDatabase(const std::string& dataFolder) {
  std::filesystem::create_directories(dataFolder);
  auto database = std::make_unique<Database>((std::filesystem::path(dataFolder) / "service.db").string());
  // These run on each opening, so each must do nothing when its table or index exists. For the
  // same reason a column added here does not reach a file that already has the table. The rank
  // index puts the highest score first and breaks ties by the earlier `at`, then by the lower
  // `seq`.
  for (const char* statement : {
           "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, device_hash TEXT UNIQUE NOT NULL, platform TEXT, "
           "display_name TEXT, test_key TEXT, group_key TEXT, created INTEGER NOT NULL)",
           "CREATE UNIQUE INDEX IF NOT EXISTS players_by_name ON players(display_name) WHERE display_name IS NOT NULL",
           "CREATE TABLE IF NOT EXISTS sessions(hash TEXT PRIMARY KEY, player TEXT NOT NULL, created INTEGER NOT NULL)",
           "CREATE TABLE IF NOT EXISTS records(player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
           "attachment TEXT, lock INTEGER NOT NULL, created INTEGER NOT NULL, modified INTEGER NOT NULL, "
           "PRIMARY KEY(player, key))",
           "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, period INTEGER NOT NULL, player TEXT NOT NULL, "
           "score INTEGER NOT NULL, at INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY(board, period, player))",
           "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, period, score DESC, at, seq)",
           "CREATE TABLE IF NOT EXISTS catalog(key TEXT PRIMARY KEY, custom_data TEXT NOT NULL)",
           "CREATE TABLE IF NOT EXISTS packages(key TEXT PRIMARY KEY, custom_data TEXT NOT NULL, file TEXT NOT NULL, "
           "size INTEGER NOT NULL)",
           "CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
       })
    database->Run(statement);
  return database;
}

// A stored row replaces the authored entry whole; the two are not merged.
std::optional<nlohmann::ordered_json> CatalogEntry(Database& database, const std::string& contentFolder,
                                                   const std::string& key) {
  const auto rows = database.Run("SELECT custom_data FROM catalog WHERE key = ?", {key});
  if (!rows.empty()) return nlohmann::ordered_json::parse(std::get<std::string>(rows[0][0]));
  // The file is read again for each key without a row, so an edit to it counts at the next call.
  // When it is missing or is not JSON, the parse throws, which differs from the empty answer for
  // an unknown key.
  std::ifstream file(std::filesystem::path(contentFolder) / "catalog.json");
  const auto catalog = nlohmann::ordered_json::parse(file);
  if (!catalog.contains(key)) return std::nullopt;
  return catalog[key];
}

}  // namespace sv::server
