/*
 * Passes saved values on to Prefs and keeps a registry of the names and types of the keys meant
 * for the cloud. A setter changes Prefs at once, enters a cloud key in the registry and marks the
 * store dirty; the next LateUpdate writes the registry and flushes everything together. Losing
 * focus, pausing and being disabled flush earlier. The registry is loaded on creation, or rebuilt
 * from fixed key lists when its record is missing or damaged.
 */
#include "core/save/save_controller.h"

#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_keys.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(SaveController);

namespace {

using KeyType = SaveController::KeyType;

constexpr SaveType SAVE_TYPES[] = {SaveType::Int, SaveType::Float, SaveType::String};

// The enum's number is the group's name in the stored registry, so renumbering SaveType would
// change what existing records mean.
std::string TagOf(SaveType type) { return std::to_string(static_cast<int>(type)); }

std::optional<std::vector<KeyType>> ParseRegistry(std::string_view text) {
  const std::optional<Json> registry = ParseJson(text);
  if (!registry || !registry->is_object()) return std::nullopt;
  std::vector<KeyType> keys;
  for (const SaveType type : SAVE_TYPES) {
    const Json* names = FindMember(*registry, TagOf(type));
    // A missing group counts as empty, but a malformed one refuses the whole registry:
    // {"0":["a",5]} gives nothing rather than just "a", and the caller rebuilds.
    if (!names) continue;
    if (!names->is_array()) return std::nullopt;
    for (const Json& name : *names) {
      if (!name.is_string()) return std::nullopt;
      keys.push_back({name.get<std::string>(), type});
    }
  }
  return keys;
}

std::string RegistryText(const std::vector<KeyType>& keys) {
  Json registry;
  // All groups are created first, so that empty ones are written too and their order is fixed. A
  // String key "b" followed by an Int key "a" gives {"0":["a"],"1":[],"2":["b"]}, which reads back
  // as "a", "b": order is kept within a type, not across types.
  for (const SaveType type : SAVE_TYPES) registry[TagOf(type)] = Json::array();
  for (const auto& [key, type] : keys) registry[TagOf(type)].push_back(key);
  return Dump(registry);
}

bool IsInMigrationList(std::string_view key) {
  return std::ranges::count(SaveKeys::INT_KEYS(), key) + std::ranges::count(SaveKeys::STRING_KEYS(), key) > 0;
}

Prefs::Value Read(const KeyType& entry) {
  if (entry.type == SaveType::Int) return Prefs::GetInt(entry.key);
  if (entry.type == SaveType::Float) return Prefs::GetFloat(entry.key);
  return Prefs::GetString(entry.key);
}

std::string TextForLog(std::string_view key, const Prefs::Value& value) {
  // Whoever knows the device id can log in as the player.
  if (key == SaveController::FAKE_DEVICE_ID_KEY) return "(hidden)";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

SaveController& SaveController::instance() {
  Ref<SaveController>& store = Global<Ref<SaveController>>();
  if (!store) store = CreateNode("SaveController").AddComponent<SaveController>();
  return *store;
}

void SaveController::OnCreate() {
  Scenes::MakePersistent(node());
  LoadRegistry();
  // A program in the background may be ended by the system before another late update comes, so
  // pending changes are written now.
  Application::focusChanged().Subscribe(this, [this](bool hasFocus) {
    if (!hasFocus) Flush();
  });
  Application::pauseChanged().Subscribe(this, [this](bool isPaused) {
    if (isPaused) Flush();
  });
}

int SaveController::GetInt(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }

float SaveController::GetFloat(std::string_view key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }

std::string SaveController::GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs::GetString(key, defaultValue);
}

bool SaveController::HasKey(std::string_view key) { return Prefs::HasKey(key); }

void SaveController::SetInt(std::string_view key, int value, SaveLocation location) {
  SaveController& store = instance();
  Prefs::SetInt(key, value);
  // The value is already in Prefs; this enters the key where needed and asks for the write to
  // disk.
  store.Register(key, SaveType::Int, location);
}

void SaveController::SetFloat(std::string_view key, float value, SaveLocation location) {
  SaveController& store = instance();
  Prefs::SetFloat(key, value);
  store.Register(key, SaveType::Float, location);
}

void SaveController::SetString(std::string_view key, std::string_view value, SaveLocation location) {
  SaveController& store = instance();
  Prefs::SetString(key, value);
  store.Register(key, SaveType::String, location);
}

void SaveController::SetAddInt(std::string_view key, int toAdd, int defaultValue, SaveLocation location) {
  SetInt(key, SaturatingAdd(GetInt(key, defaultValue), toAdd), location);
}

void SaveController::DeleteKey(std::string_view key) {
  SaveController& store = instance();
  Prefs::DeleteKey(key);
  const auto entry = std::ranges::find(store._saveKeys, key, &KeyType::key);
  if (entry != store._saveKeys.end()) store._saveKeys.erase(entry);
  // Done even for a key that was not registered, because its removal from Prefs has to reach the
  // disk too.
  store.MarkDirty();
}

void SaveController::AddProtectedKey(std::string_view key, SaveType type) {
  std::vector<ProtectedKey>& keys = instance()._protectedKeys;
  // The first call for a key decides its type; later ones change nothing.
  if (std::ranges::find(keys, key, &ProtectedKey::key) == keys.end()) keys.push_back({std::string(key), type});
}

void SaveController::DeleteNonEssentialKeysImmediate() {
  // Makes sure the device id survives, whether or not another caller has protected it; a repeated
  // call adds nothing.
  AddProtectedKey(FAKE_DEVICE_ID_KEY, SaveType::String);
  std::vector<ProtectedKey>& keys = instance()._protectedKeys;
  for (ProtectedKey& entry : keys) {
    entry.isSet = HasKey(entry.key);
    if (entry.isSet) {
      // The type must be the one the key was stored with: a mismatch reads as the default, and
      // that default is what gets written back.
      entry.value = Read({entry.key, entry.type});
      Log::Info("[SaveController] Caching: {} > {}", entry.key, TextForLog(entry.key, entry.value));
    } else {
      entry.value = {};
      Log::Info("[SaveController] No Cache: {}", entry.key);
    }
  }
  Prefs::DeleteAll();
  for (ProtectedKey& entry : keys) {
    if (!entry.isSet) continue;
    // Written straight to Prefs, because SetString and its siblings would also alter the registry
    // and mark the store dirty.
    Prefs::Set(entry.key, entry.value);
    Log::Info("[SaveController] ReSaving: {} > {}", entry.key, TextForLog(entry.key, entry.value));
    entry.isSet = false;
  }
  // Not ApplyChanges, which would store the registry from memory, with the wiped keys still in it.
  Prefs::Flush();
}

void SaveController::DeleteAllKeysImmediate() {
  Prefs::DeleteAll();
  Prefs::Flush();
}

void SaveController::StopSaving() {
  Prefs::Seal();
  Log::Info("[SaveController] Saving stops until the game ends");
}

void SaveController::ApplyChanges() {
  // The registry in memory still lists what a wipe removed.
  if (Prefs::isSealed()) return;
  // Goes past SetString, which would mark the store dirty again and, while this component is
  // inactive, call back into ApplyChanges without end.
  Prefs::SetString(SAVE_KEYS_KEY, RegistryText(_saveKeys));
  Prefs::Flush();
  _isDirty = false;
}

void SaveController::LateUpdate() {
  if (_isDirty) ApplyChanges();
  ReportFailedSaves();
  RunCloudTimer();
}

void SaveController::ReportFailedSaves() {
  if (!Prefs::isFailing()) {
    // Once saving works again the message is armed anew, so a later failure is told as well.
    _hasReportedFailedSave = false;
    return;
  }
  // A run plays on undisturbed; the results, the hub or the garage tell the player.
  if (_hasReportedFailedSave || StateController::IsGameRunning()) return;
  // The message is still showing or closing. If a scene load has taken it away, the reference is
  // null and the message is shown again.
  if (_failedSaveMessage && _failedSaveMessage->node().activeSelf()) return;
  const auto popups = PopupController::instance();
  const Ref<GenericTextPopup> popup = popups ? popups->genericTextPopup() : nullptr;
  // The popup is shared with other messages, so this one waits until it is free; each late update
  // tries again.
  if (!popup || popup->isOpen()) return;
  Log::Warning("[SaveController] The player is told that the game cannot be saved");
  // Told once the player has closed it: a scene load that takes it away first, as a run's start does, shows it again.
  _failedSaveMessage = popup;
  // The callback may run after this component is gone, so it holds a Ref it can test instead of a
  // bare pointer.
  const Ref<SaveController> store = this;
  popup->Show(SVLocalization::GetTranslation("SAVE_FAILED_TITLE"), SVLocalization::GetTranslation("SAVE_FAILED_BODY"),
              [store] {
                if (store) store->_hasReportedFailedSave = true;
              });
}

void SaveController::OnDisable() { Flush(); }

void SaveController::LoadRegistry() {
  if (HasKey(SAVE_KEYS_KEY)) {
    if (auto keys = ParseRegistry(GetString(SAVE_KEYS_KEY))) {
      _saveKeys = std::move(*keys);
      return;
    }
    Log::Warning("[SaveController] {} is damaged, and is rebuilt", SAVE_KEYS_KEY);
  }
  MigrateRegistry();
}

void SaveController::MigrateRegistry() {
  // Finds just the listed keys that have a value now, as Int or String. Any other cloud key, Float
  // ones included, comes back into the registry when it is next written.
  for (const std::string& key : SaveKeys::INT_KEYS()) {
    if (HasKey(key)) _saveKeys.push_back({key, SaveType::Int});
  }
  for (const std::string& key : SaveKeys::STRING_KEYS()) {
    if (HasKey(key)) _saveKeys.push_back({key, SaveType::String});
  }
  // Stored at once, so that the next launch finds a registry and does not migrate again.
  ApplyChanges();
}

void SaveController::Register(std::string_view key, SaveType type, SaveLocation location) {
  if (location == SaveLocation::LocalOnly) {
    // This only logs: the value has already been stored, and the key is not entered. A key that an
    // earlier cloud write registered stays registered.
    if (IsInMigrationList(key)) Log::Error("[SaveController] SaveKey was found in the Cloud migration list: {}", key);
  } else if (const auto entry = std::ranges::find(_saveKeys, key, &KeyType::key); entry != _saveKeys.end()) {
    // A known key keeps its place and takes the type of the latest write: SetInt followed by
    // SetFloat leaves it as Float.
    entry->type = type;
  } else {
    _saveKeys.push_back({std::string(key), type});
  }
  // Local keys need this too, since the flag is what brings their value to disk in the next late
  // update.
  MarkDirty();
}

void SaveController::MarkDirty() {
  _isDirty = true;
  // While the game shuts down, no late update is to come.
  if (!isActiveAndEnabled()) ApplyChanges();
}

void SaveController::Flush() {
  if (_isDirty) return ApplyChanges();
  // The language and the consent answers are written past this store.
  Prefs::Flush();
}

}  // namespace sv
