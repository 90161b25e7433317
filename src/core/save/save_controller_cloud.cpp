// The cloud side of the save store: the timer, the upload, the download and how a downloaded save is reconciled.
#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/save/save_keys.h"
#include "core/tunables/variables.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/parse_helper.h"
#include "garage/model/inventory.h"
#include "liveops/events/events_controller.h"
#include "ui/buttons/pause_button.h"
#include "ui/popups/overwrite_save_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

namespace {

constexpr std::string_view GAMEPLAY_SCENE = "Scarvale";
/// The backend's errors that the store tells apart.
constexpr int METHOD_DISABLED_ERROR = 1011;
// The one failure that OnCloudSaveFailed answers with a download. After other errors the upload
// just ends.
constexpr int WRITE_CONFLICT_ERROR = 7001;

// The mark sits in the record's value, not in the snapshot that travels as its attachment. A
// record without a value is not forced.
bool IsForced(const Json* value) {
  return value && Member<std::string>(*value, "conflictType") == SaveController::FORCED_CONFLICT_TYPE;
}

// Without the popup's prefab both sides of a comparison give nullopt, which count as equal, so
// ReconcileNewerCloudSave then keeps the local save without a question.
std::optional<std::string> Summarise(const Json& snapshot) {
  const auto popup = PopupController::GetPrefab<OverwriteSavePopup>(PopupType::OverwriteSave);
  if (!popup) return std::nullopt;
  return popup->GenerateSummaryString(snapshot);
}

// Writes one line for each key, with NULL for a side that lacks it: a key found only in the cloud
// reads "key >>>> NULL == {...}".
std::string DifferenceReport(const Json& local, const Json& cloud, const std::vector<std::string>& keys) {
  std::string report;
  for (const std::string& key : keys) {
    const Json* localMember = FindMember(local, key);
    const Json* cloudMember = FindMember(cloud, key);
    report += fmt::format("{} >>>> {} == {}\n", key, localMember ? Dump(*localMember) : "NULL",
                          cloudMember ? Dump(*cloudMember) : "NULL");
  }
  return report;
}

// True for an empty list too, so the caller tests for no differences first.
bool AreAllMinor(const std::vector<std::string>& keys) {
  return std::ranges::all_of(
      keys, [](const std::string& key) { return std::ranges::count(SaveKeys::MINOR_SAVE_KEYS(), key) > 0; });
}

}  // namespace

void SaveController::Start() {
  _cloudSaveInterval = Content::Find<IntVariable>(CLOUD_SAVE_INTERVAL_PATH);
  if (!_cloudSaveInterval)
    Log::Error("[SaveController] There is no {}: the save stays on this device", CLOUD_SAVE_INTERVAL_PATH);
  // The login may be over before this runs, and waiting for its event would then leave the store
  // without a first download.
  const BackendLoader* backend = BackendLoader::instance();
  if (backend && backend->isLoggedIn()) return OnLogin();
  BackendLoader::EventLogin().Subscribe(this, &SaveController::OnLogin);
}

// Unsubscribes first, so that a later login does not start the cycle again. With an interval of
// 60, a login at second 5 makes the timer due once the clock passes 65.
void SaveController::OnLogin() {
  BackendLoader::EventLogin().Unsubscribe(this);
  if (!_cloudSaveInterval) return;
  LoadFromCloud();
  _nextCloudSyncTime = Time::unscaledTime() + static_cast<float>(_cloudSaveInterval->Value());
}

void SaveController::RunCloudTimer() {
  if (Prefs::isSealed()) return;
  if (Time::unscaledTime() > _nextCloudSyncTime) {
    // The flag has to fall before the branch below, which starts no download while it is set.
    if (_isOverwritePopupOpen && !_overwritePopup) {
      // A scene load took the question away unanswered.
      Log::Info("[SaveController] The save conflict went unanswered with its scene, and is asked again");
      _isOverwritePopupOpen = false;
    }
    // The timer begins with downloads and turns to uploads once a reconciliation has set
    // _hasLoadedCloudSave. A failed download leaves the flag as it was, so the next interval tries
    // again.
    if (!_hasLoadedCloudSave || StateController::IsTutorialActive()) {
      if (!_isOverwritePopupOpen) LoadFromCloud();
    } else if (!_isSavingToCloud) {
      SaveToCloud();
    }
    // Counted from now and not from the missed moment, so a long stall leads to one sync and not
    // to several in a row. The interval is read anew each time.
    _nextCloudSyncTime = Time::unscaledTime() + static_cast<float>(_cloudSaveInterval->Value());
  }
  // A queued save does not wait for the interval: it goes out at the first call that finds no
  // upload under way and no question open.
  if (!_isSavingToCloud && _isCloudSaveQueued && !_isOverwritePopupOpen) SaveToCloud();
}

void SaveController::SaveToCloud() {
  // After a wipe the save would go up empty, over the copy that the wipe leaves in the cloud.
  if (Prefs::isSealed()) return Log::Info("[SaveController] Saving has stopped: nothing goes to the cloud");
  if (_isSavingToCloud || _isOverwritePopupOpen) {
    if (_isOverwritePopupOpen) Log::Info("[SaveController] Cloud save waits until the player has chosen a save");
    // A flag and not a count: three requests during one upload lead to a single further upload,
    // which carries the data as it is by then.
    _isCloudSaveQueued = true;
    return;
  }
  // Both callbacks clear this flag. A way out of the upload that skipped them would block every
  // later one.
  _isSavingToCloud = true;
  _isCloudSaveQueued = false;
  // A device that has no lock yet sends none at all, which is not the same as sending an empty
  // one.
  const std::optional<std::string> lock =
      HasKey(WRITELOCK_KEY) ? std::optional(GetString(WRITELOCK_KEY)) : std::nullopt;
  // Turned into text here, so changes made while the upload is under way are not part of it and
  // need another one.
  const std::string snapshot = Dump(GetDataNode());
  Log::Info("[SaveController] Saving to Cloud");

  BackendLoader* backend = BackendLoader::instance();
  // Leaves through the failure handler so that _isSavingToCloud falls again. This error starts no
  // download.
  if (!backend || !backend->isCloudSaveEnabled()) return OnCloudSaveFailed(METHOD_DISABLED_ERROR);
  // The answer may come after the controller is gone, so the callbacks hold a Ref and test it
  // before use.
  const Ref<SaveController> store = this;
  backend->SendPlayerData(
      std::string(BackendLoader::PLAYER_DATA_KEY), snapshot, Json(BackendLoader::EMPTY_PLAYER_DATA), lock,
      [store](const std::string& writeLock) {
        if (store) store->OnCloudSaveSent(writeLock);
      },
      [store](const BackendError& error) {
        if (store) store->OnCloudSaveFailed(error.code);
      });
}

// The lock that comes back marks the cloud's copy as this device's own. Were it lost, the next
// download would carry a higher lock than the local one and look like a newer save from elsewhere.
void SaveController::OnCloudSaveSent(const std::string& writeLock) {
  Log::Info("[SaveController] Cloud save success: {}", writeLock);
  Prefs::SetString(WRITELOCK_KEY, writeLock);
  Prefs::Flush();
  _isSavingToCloud = false;
}

// A failed upload is not queued again; a later interval sends the data. After a write conflict the
// cloud's copy is fetched and reconciled, since repeating the upload with the same lock would not
// settle which save to keep.
void SaveController::OnCloudSaveFailed(int errorCode) {
  Log::Info("[SaveController] Cloud save fail.");
  _isSavingToCloud = false;
  if (errorCode == WRITE_CONFLICT_ERROR) LoadFromCloud();
}

void SaveController::LoadFromCloud() {
  if (Prefs::isSealed()) return Log::Info("[SaveController] Saving has stopped: no cloud save is taken");
  BackendLoader* backend = BackendLoader::instance();
  // Counts as a failed download: nothing is changed.
  if (!backend || !backend->isCloudLoadEnabled()) return ReconcileCloudSave(false, std::nullopt);
  const Ref<SaveController> store = this;
  backend->GetPlayerData(std::string(BackendLoader::PLAYER_DATA_KEY), true,
                         [store](bool success, const PlayerDataRecord* record, std::optional<std::string> attachment) {
                           if (store) store->OnCloudSaveLoaded(success, record, attachment);
                         });
}

void SaveController::OnCloudSaveLoaded(bool success, const PlayerDataRecord* record,
                                       const std::optional<std::string>& attachment) {
  // Success without a record means that the cloud holds no save yet, which lets the timer go on to
  // uploads. A failure does not.
  if (!success || !record) return ReconcileCloudSave(success, std::nullopt);
  // Only an object is a save; anything else counts as a failed download, forced or not.
  std::optional<Json> snapshot = attachment ? ParseObject(*attachment, "the cloud save") : std::nullopt;
  if (!snapshot) {
    Log::Warning("[SaveController] The cloud's save is no JSON object, and is left alone");
    return ReconcileCloudSave(false, std::nullopt);
  }
  // The parsed snapshot is shared, so copies of the CloudSave, such as the pending one, do not
  // copy the whole save.
  ReconcileCloudSave(true,
                     CloudSave{record->value, record->writeLock, std::make_shared<const Json>(std::move(*snapshot))});
}

// Decides by write lock first and by content only if the cloud's lock is higher. With a local lock
// of 41, a cloud lock of 40 or 41 keeps the local save, while 43 goes on to
// ReconcileNewerCloudSave. Paths that adopt or ask return before _hasLoadedCloudSave is set; after
// a forced adoption a later download finds equal locks and sets it.
void SaveController::ReconcileCloudSave(bool success, std::optional<CloudSave> record) {
  if (!success) return;
  if (_isOverwritePopupOpen) {
    // The player's choice settles it; another answer now would decide behind the popup's back.
    Log::Info("[SaveController] A cloud save arrived while the player chooses, and is set aside");
    return;
  }
  if (!record) {
    Log::Info("[SaveController] Loaded From Cloud - No Existing data.");
    _hasLoadedCloudSave = true;
    return;
  }
  const bool isForced = IsForced(record->value.get());
  if (isForced) _pendingCloudSavePlayerData = record;
  const std::string localLock = GetString(WRITELOCK_KEY);

  // Without a local lock nothing tells which save is newer. The contents are not compared either:
  // the player is asked even if both are the same, unless the cloud's save is forced.
  if (localLock.empty()) {
    Log::Info("[SaveController] OverwriteSave SHOW - No previous local writelock.");
    _pendingCloudSavePlayerData = record;
    if (isForced) return AdoptCloudSave(*record, nullptr);
    return AskPlayer(GetDataNode(), *record);
  }
  // Equal locks win over the forced mark. Adoption stores the cloud's lock, so a forced save that
  // still lies in the cloud at the next download is not taken a second time.
  if (localLock == record->writeLock) {
    Log::Info("[SaveController] OverwriteSave IGNORE - Writelocks are the same");
  } else if (const auto local = ParseHelper::TryParseInt(localLock),
             cloud = ParseHelper::TryParseInt(record->writeLock);
             !local || !cloud) {
    Log::Info("[SaveController] OverwriteSave IGNORE - Writelocks failed to parse");
  } else if (*cloud <= *local) {
    // The locks are compared as numbers, because as text "9" would count as higher than "10".
    Log::Info("[SaveController] OverwriteSave IGNORE - Local write lock is newer");
  } else if (ReconcileNewerCloudSave(*record, isForced)) {
    return;
  }
  _hasLoadedCloudSave = true;
}

// Returns true when adoption or the question takes over, and false when the local save stays and
// the caller may mark the cloud as loaded. The question comes last, after the checks for no
// differences, only minor ones and equal summaries.
bool SaveController::ReconcileNewerCloudSave(const CloudSave& cloud, bool isForced) {
  if (isForced) {
    AdoptCloudSave(cloud, nullptr);
    return true;
  }
  const Json local = GetDataNode();
  const std::vector<std::string> differences = CompareJSONs(local, *cloud.snapshot);
  if (differences.empty()) {
    Log::Info("[SaveController] OverwriteSave IGNORE - Local/Cloud json data is the same");
  } else if (AreAllMinor(differences)) {
    Log::Info(
        "[SaveController] OverwriteSave IGNORE - Local/Cloud differences are inconsequential, keeping local data:\n{}",
        DifferenceReport(local, *cloud.snapshot, differences));
  } else if (Summarise(local) == Summarise(*cloud.snapshot)) {
    Log::Info("[SaveController] OverwriteSave IGNORE - Local/Cloud data summaries are the same");
  } else {
    Log::Info("[SaveController] OverwriteSave SHOW.");
    // The popup's answer carries only the choice, so the save it refers to has to be kept here for
    // OnCloudSaveChoice.
    _pendingCloudSavePlayerData = cloud;
    AskPlayer(local, cloud);
    return true;
  }
  // The next upload replaces the cloud's copy with this save.
  Prefs::SetString(WRITELOCK_KEY, cloud.writeLock);
  MarkDirty();
  return false;
}

void SaveController::AskPlayer(const Json& local, const CloudSave& cloud) {
  const auto popups = PopupController::instance();
  const Ref<OverwriteSavePopup> popup = popups ? popups->overwriteSavePopup() : nullptr;
  // Leaves before _isOverwritePopupOpen is set; otherwise uploads would wait for an answer that
  // cannot come.
  if (!popup) {
    Log::Error("[SaveController] There is no popup to ask which save to keep; the next interval asks again");
    return;
  }
  const std::optional<std::string> localSummary = Summarise(local);
  const std::optional<std::string> cloudSummary = Summarise(*cloud.snapshot);
  // Only a run in progress is paused. The button travels with the callback, so the answer releases
  // the same pause that was set here, and null means there is none to release.
  const Ref<PauseButton> pausedBy = StateController::IsGameRunning() ? StateController::FindRunPauseButton() : nullptr;
  if (pausedBy) pausedBy->Pause();
  // Set before Show, so that even an answer given at once would clear the flag after it was set
  // and not before.
  _isOverwritePopupOpen = true;
  _overwritePopup = popup;
  const Ref<SaveController> store = this;
  popup->Show(localSummary, cloudSummary, [store, pausedBy](OverwriteSavePopup::CloudSaveChoice choice) {
    if (store) store->OnCloudSaveChoice(choice == OverwriteSavePopup::CloudSaveChoice::UseCloud, pausedBy);
  });
}

void SaveController::OnCloudSaveChoice(bool useCloud, Ref<PauseButton> pausedBy) {
  _overwritePopup = {};
  if (useCloud && _pendingCloudSavePlayerData) {
    AdoptCloudSave(*_pendingCloudSavePlayerData, pausedBy);
  } else if (_pendingCloudSavePlayerData) {
    Log::Info("[SaveController] The player keeps this device's save");
    // The next upload replaces the cloud's copy with this save.
    Prefs::SetString(WRITELOCK_KEY, _pendingCloudSavePlayerData->writeLock);
    MarkDirty();
  }
  if (pausedBy) pausedBy->Unpause();
  // Either answer settles the question, so the timer may turn to uploads. A save queued in the
  // meantime goes out at the next timer call, once the popup flag has fallen.
  _hasLoadedCloudSave = true;
  _isOverwritePopupOpen = false;
}

void SaveController::AdoptCloudSave(const CloudSave& cloud, Ref<PauseButton> pausedBy) {
  Log::Info("[SaveController] Adopting the cloud's save, locked {}", cloud.writeLock);
  // Keys that the snapshot lacks keep their local values: the cloud's save is laid over this one
  // and does not empty it first.
  SetDataFromJSON(*cloud.snapshot);
  Prefs::SetString(WRITELOCK_KEY, cloud.writeLock);
  Prefs::Flush();
  // What was read from the old save is read again from here on, which has to come after the new
  // data is in place and before the scene is loaded.
  Inventory::ForceReload();
  // The gifts are read from the save once a launch; those of the save just taken would otherwise stay unseen, and be
  // written over by the next gift that arrives.
  RewardsController::supportRewards().clear();
  RewardsController::LoadRewards();
  if (EventsController* events = EventsController::instance()) events->ForceReload();
  // When the player chose the cloud, `cloud` refers to the very object that is reset here, so it
  // must not be read after this line.
  _pendingCloudSavePlayerData.reset();
  MarkDirty();
  if (pausedBy) pausedBy->Unpause();
  Scenes::Load(GAMEPLAY_SCENE);
}

Json SaveController::GetDataNode() {
  Json node = Json::object();
  for (const auto& [key, type] : instance()._saveKeys) {
    Json value;
    if (type == SaveType::Int) value = Prefs::GetInt(key);
    // CompareJSONs compares written text, so the form in which a float is written decides whether
    // two saves count as equal.
    if (type == SaveType::Float) value = ShortNumber(Prefs::GetFloat(key));
    if (type == SaveType::String) value = Prefs::GetString(key);
    // The type goes to the cloud as the number of its SaveType and comes back through
    // SetDataFromJSON, so renumbering that enum would misread saves already stored.
    node[key] = {{"type", static_cast<int>(type)}, {"value", std::move(value)}};
  }
  return node;
}

// Takes each member by the type it names itself, not by the registered one. A member without value
// or type is skipped with a warning, one with an unknown type number silently, and a number that
// cannot be read becomes 0.
void SaveController::SetDataFromJSON(const Json& node) {
  if (!node.is_object()) return;
  for (const auto& [key, member] : node.items()) {
    const Json* value = FindMember(member, "value");
    const std::optional<int> type = Member<int>(member, "type");
    if (!value || !type) {
      Log::Warning("[SaveController] The cloud's save has no typed value for {}, which stays as it is", key);
      continue;
    }
    if (*type == static_cast<int>(SaveType::String)) {
      SetString(key, ToText(*value), SaveLocation::LocalAndCloud);
    } else if (*type == static_cast<int>(SaveType::Float)) {
      SetFloat(key, ValueAs<float>(*value).value_or(0), SaveLocation::LocalAndCloud);
    } else if (*type == static_cast<int>(SaveType::Int)) {
      SetInt(key, ValueAs<int>(*value).value_or(0), SaveLocation::LocalAndCloud);
    }
  }
  instance().ApplyChanges();
}

// Lists each key that differs or that one side lacks, once. For a = {x:1, y:2} and b = {y:3, z:4}
// the first pass finds x and y, and the second skips y and adds z. A side that is no object adds
// no keys of its own.
std::vector<std::string> SaveController::CompareJSONs(const Json& a, const Json& b) {
  std::vector<std::string> keys;
  const auto collect = [&keys](const Json& from, const Json& against) {
    if (!from.is_object()) return;
    for (const auto& [key, member] : from.items()) {
      if (std::ranges::count(keys, key) > 0) continue;
      const Json* other = FindMember(against, key);
      if (!other || Dump(*other) != Dump(member)) keys.push_back(key);
    }
  };
  collect(a, b);
  collect(b, a);
  return keys;
}

}  // namespace sv
