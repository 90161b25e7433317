/*
 * Builds a table of named, typed values from the constants sheet and lays the backend's rows over
 * it. Initialize runs on construction, and again on a scene unload while forceReloadCSVs is set:
 * it unloads the tunables served so far, reads the sheet, applies the stored rows and then asks
 * for fresh ones, after the login if need be. Fresh rows are applied on arrival and stored for the
 * next start. Readers come in through Serve, which notes them for the next unloading.
 */
#include "gamedata/constant_loader.h"

#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/csv_builder.h"
#include "gamedata/data_loader.h"
#include "gamedata/parse_helper.h"

namespace sv {
namespace {

using Value = ConstantLoader::Value;
using Values = ConstantLoader::Values;

enum Column { NAME, TYPE, VALUE };

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  // Any other word gives nothing instead of false, so the row is skipped and the tunable keeps its
  // default.
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// The type word picks the kind that is stored, and Get does not convert: a "3" declared as "int"
// is not found by a tunable that asks for a float.
std::optional<Value> ParseValue(std::string_view type, const std::string& text) {
  if (type == "int") return ParseHelper::TryParseInt(text);
  if (type == "float") return ParseHelper::TryParseFloat(text);
  if (type == "bool") return ParseBool(text);
  if (type == "string") return text;
  return std::nullopt;
}

Values ReadSheet(const CSVBuilder& sheet) {
  Values values;
  // Row 0 is passed over and never read as a constant.
  for (int row = 1; row < sheet.rowCount(); ++row) {
    const std::string& name = sheet(NAME, row);
    const auto value = name.empty() ? std::nullopt : ParseValue(sheet(TYPE, row), sheet(VALUE, row));
    // emplace leaves an existing entry alone, so the first of two rows with the same name wins and
    // the second is logged. A row whose value cannot be read is dropped without a log line.
    if (value && !values.emplace(name, *value).second) {
      Log::Warning("[ConstantLoader] Failed to parse single constant: {}", name);
    }
  }
  return values;
}

std::optional<Values> LoadValuesCSV(const std::optional<std::string>& rawData) {
  if (!rawData) {
    Log::Info("[ConstantLoader] RawData is null");
    return std::nullopt;
  }
  try {
    return ReadSheet(CSVBuilder::Parse(*rawData));
  } catch (const std::exception& error) {
    Log::Warning("[ConstantLoader] Failed to parse Constants csv: {}", error.what());
    // An empty table, not a missing one: the backend's rows can still be applied to it.
    return Values();
  }
}

std::optional<std::string> MemberAsText(const Json& row, std::string_view name) {
  const Json* member = FindMember(row, name);
  if (!member || member->is_null() || member->is_structured()) return std::nullopt;
  return ToText(*member);
}

}  // namespace

ConstantLoader& ConstantLoader::instance() { return Global<ConstantLoader>(); }

ConstantLoader::ConstantLoader() {
  Scenes::unloaded().Subscribe(this, [this, name = Scenes::activeName()]() mutable {
    // By now the active name is that of the next scene.
    Log::Info("[ConstantLoader] On Scene Unload: {}", std::exchange(name, Scenes::activeName()));
    if (forceReloadCSVs) Initialize();
  });
  Initialize();
}

const Value* ConstantLoader::Serve(std::string_view key, LoadableVariable& asker) {
  // Noted before the lookup, so that a tunable which found nothing is unloaded as well and can
  // find an entry added by a reload.
  _loadableVariables.emplace_back(asker);
  if (!_values) return nullptr;
  const auto entry = _values->find(key);
  return entry == _values->end() ? nullptr : &entry->second;
}

void ConstantLoader::Initialize() {
  // The list is emptied before the loop, so a tunable that asks again while being unloaded joins
  // the new list and does not disturb the one being walked.
  for (const Ref<LoadableVariable>& variable : std::exchange(_loadableVariables, {})) {
    if (variable) variable->Unload();
  }
  if (!DataLoader::HasFiles()) {
    Log::Info("[ConstantLoader] No constants to load. Resorting to defaults.");
    // Creates an empty table, because ApplyRows puts nothing into a missing one.
    _values.emplace();
    return AppendValuesJSON();
  }
  _values = LoadValuesCSV(DataLoader::LoadFile(DataLoader::CONSTANTS_FILENAME));
  AppendValuesJSON();
  // Returns with forceReloadCSVs untouched, so a reload that was asked for is tried again at the
  // next scene unload.
  if (!_values) return Log::Info("[ConstantLoader] Failed to load Constants from CSV.");
  Log::Info("[ConstantLoader] Loading Constants from CSV.");
  forceReloadCSVs = false;
}

void ConstantLoader::AppendValuesJSON() {
  Log::Info("[ConstantLoader] Appending secondary values...");
  // The rows of the last good reply hold until a fresh one comes, and for the whole session if
  // none does.
  if (const std::optional<Json> stored = LoadArray(SECONDARY_CONSTANTS_KEY)) ApplyRows(*stored);
  const BackendLoader* backend = BackendLoader::instance();
  if (backend && backend->isLoggedIn()) return OnBackendLogin();
  // Initialize may run again before the login; without this the handler would be subscribed twice.
  BackendLoader::EventLogin().Unsubscribe(this);
  BackendLoader::EventLogin().Subscribe(this, &ConstantLoader::OnBackendLogin);
}

void ConstantLoader::OnBackendLogin() {
  BackendLoader::EventLogin().Unsubscribe(this);
  if (BackendLoader* backend = BackendLoader::instance()) {
    // The table lives for the whole process.
    backend->GetCatalogData(std::string(GAME_DATA_VALUES_KEY),
                            [](const Json* reply) { instance().OnGameDataValues(reply); });
  }
}

void ConstantLoader::OnGameDataValues(const Json* reply) {
  Log::Info("[ConstantLoader] GameDataValues loaded: {}", reply ? std::to_string(reply->size()) : "NULL");
  const Json* rows = reply ? FindMember(*reply, "data") : nullptr;
  // A failed or malformed reply stops here, which keeps the rows stored earlier.
  if (!rows || !rows->is_array()) return;
  SaveController::SetString(SECONDARY_CONSTANTS_KEY, Dump(ApplyRows(*rows)), SaveLocation::LocalOnly);
}

Json ConstantLoader::ApplyRows(const Json& rows) {
  Json complete = Json::array();
  for (const Json& row : rows) {
    const auto name = MemberAsText(row, "name");
    const auto type = MemberAsText(row, "type");
    const auto text = MemberAsText(row, "value");
    if (!name || !type || !text) continue;
    // Saved before the value is parsed, so a row of an unknown type is stored although it is not
    // applied. The three members are kept as text, which MemberAsText reads back on the next load.
    complete.push_back({{"name", *name}, {"type", *type}, {"value", *text}});
    // Overwrites, unlike ReadSheet: the backend's row replaces the sheet's, and the later of two
    // rows with one name wins.
    if (const auto value = ParseValue(*type, *text); value && _values) _values->insert_or_assign(*name, *value);
  }
  return complete;
}

}  // namespace sv
