/*
 * Holds the saved values in a map and carries their changes over to a SQLite table. Open fills the
 * map; Set and the deletions alter it and note only the key. Flush looks up each noted key again
 * and stores its present value, or deletes its row when the map no longer has it. The notes are
 * cleared only after the transaction has gone through, so a failed flush can be repeated. After
 * Seal the map still changes, but the file does not.
 */
#include "engine/storage/prefs.h"

#include <optional>
#include <set>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"

namespace sv {
namespace {

constexpr std::string_view FILE_NAME = "prefs.db";

struct PrefsState {
  std::optional<Database> database;
  Prefs::Values values;
  // Keys without values: one that changed ten times since the last flush costs a single statement.
  std::set<std::string> changedKeys;
  bool isSealed = false;
  bool isFailing = false;
};

PrefsState& state() { return Global<PrefsState>(); }

template <class T>
const T* Find(std::string_view key) {
  const auto entry = state().values.find(key);
  // get_if answers null for another type, so a value set as the int 1 is not found as a float.
  return entry == state().values.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::optional<Prefs::Value> FromStored(const Database::Value& stored) {
  if (const auto* integer = std::get_if<int64_t>(&stored)) return ToInt(static_cast<double>(*integer));
  if (const auto* real = std::get_if<double>(&stored)) return static_cast<float>(*real);
  if (const auto* text = std::get_if<std::string>(&stored)) return *text;
  return std::nullopt;
}

Database::Value ToStored(const Prefs::Value& value) {
  // Both conversions widen without loss, so a float reads back as exactly the same float.
  if (const auto* integer = std::get_if<int>(&value)) return int64_t{*integer};
  if (const auto* real = std::get_if<float>(&value)) return double{*real};
  return std::get<std::string>(value);
}

void Load() {
  Database database(DataFolder::PathOf(FILE_NAME));
  // The value column has no declared type, so SQLite keeps integers, reals and text as they were
  // bound and FromStored can tell them apart.
  database.Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  for (const Database::Row& row : database.Run("SELECT key, value FROM prefs")) {
    const auto* key = std::get_if<std::string>(&row[0]);
    const std::optional<Prefs::Value> value = FromStored(row[1]);
    if (key && value) state().values[*key] = *value;
  }
  // Comes last, so that a failure above leaves no database in the state. The local one is then
  // closed before the file is set aside.
  state().database = std::move(database);
}

void LoadOrStartAfresh() {
  try {
    Load();
  } catch (const Database::Error& error) {
    // Only damage moves the file. A locked or unreadable one is still good, so its error goes on
    // to Open.
    const std::optional<std::string> aside = error.isDamage ? DataFolder::SetAside(FILE_NAME) : std::nullopt;
    if (!aside) throw;
    const std::string writeAheadLog = fmt::format("{}-wal", FILE_NAME);
    // SQLite finds the log by the name of its database. Left behind, it would be taken for the log
    // of the fresh file; renamed alike, it stays with the damaged one.
    if (DataFolder::Exists(writeAheadLog)) DataFolder::Move(writeAheadLog, *aside + "-wal");
    Log::Error("[Prefs] {} is damaged ({}). It is kept as {}, and the game starts afresh.", FILE_NAME, error.what(),
               *aside);
    Load();
  }
}

void StoreChanges(Database& database) {
  for (const std::string& key : state().changedKeys) {
    if (const auto entry = state().values.find(key); entry != state().values.end()) {
      database.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, ToStored(entry->second)});
    } else {
      database.Run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
}

}  // namespace

void Prefs::Open() {
  try {
    LoadOrStartAfresh();
  } catch (const Database::Error& error) {
    throw std::runtime_error(
        fmt::format("The saved game {} cannot be opened: {}.", DataFolder::PathOf(FILE_NAME), error.what()));
  }
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) { return state().values.contains(key); }
const Prefs::Values& Prefs::all() { return state().values; }

void Prefs::Set(std::string_view key, Value value) {
  // A new entry starts as the int 0. Without the test of isNew, setting a new key to 0 would look
  // like no change and never be stored.
  const auto [entry, isNew] = state().values.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  state().changedKeys.insert(entry->first);
}

void Prefs::DeleteKey(std::string_view key) {
  // Copied before the erase, because `key` may be a view of the very entry that goes.
  std::string name(key);
  if (state().values.erase(name) > 0) state().changedKeys.insert(std::move(name));
}

void Prefs::DeleteAll() {
  // The keys have to be noted before the map is cleared, or their rows would stay in the file.
  for (const auto& [key, value] : state().values) state().changedKeys.insert(key);
  state().values.clear();
}

bool Prefs::Flush() {
  std::optional<Database>& database = state().database;
  if (state().changedKeys.empty() || state().isSealed) return true;
  // Changes made before the file is open stay noted for a later flush.
  if (!database) return false;
  try {
    database->Transact([&] { StoreChanges(*database); });
  } catch (const Database::Error& error) {
    // While the disk stays full every frame that writes fails again: one line says so.
    if (!state().isFailing) Log::Error("[Prefs] Could not save to {}: {}", FILE_NAME, error.what());
    state().isFailing = true;
    return false;
  }
  state().changedKeys.clear();
  if (state().isFailing) Log::Info("[Prefs] Saving to {} works again", FILE_NAME);
  state().isFailing = false;
  return true;
}

bool Prefs::isFailing() { return state().isFailing; }

void Prefs::Seal() {
  Flush();
  state().isSealed = true;
}

bool Prefs::isSealed() { return state().isSealed; }

}  // namespace sv
