#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_fwd.h"
#include "engine/scene/component.h"
#include "engine/storage/prefs.h"

namespace sv {

class GenericTextPopup;
class IntVariable;
class OverwriteSavePopup;
class PauseButton;
struct PlayerDataRecord;

/// The numbers are stored, in the registry and in the cloud copy.
enum class SaveType { Int, Float, String };
/// Every write is stored locally; the two cloud values also enter the key in the registry.
enum class SaveLocation { LocalOnly, CloudOnly, LocalAndCloud };

/// The one gateway to the player's saved values. It keeps the registry of the keys that make up the cloud copy, and
/// writes to disk at most once a frame, and when the game loses focus or ends.
///
/// Once the backend has logged in, it keeps that copy in the player's record "data": it downloads it and reconciles it
/// with this device's save by their write locks, asking the player when both have moved on, and afterwards uploads
/// the save at every interval. During the tutorial it only downloads. Without the backend the game plays on, locally.
class SaveController : public Component {
 public:
  /// Late, so that what other late updates write is stored in the same frame.
  static constexpr int ORDER = 1000;
  static constexpr std::string_view SAVE_KEYS_KEY = "SAVE_KEYS";
  static constexpr std::string_view WRITELOCK_KEY = "WRITELOCK";
  static constexpr std::string_view FAKE_DEVICE_ID_KEY = "FAKE_DEVICE_ID";
  static constexpr std::string_view CLOUD_SAVE_INTERVAL_PATH = "Variables/CloudSaveInterval";
  /// The value of the cloud record that makes the next reconciling device take the cloud's save unasked.
  static constexpr std::string_view FORCED_CONFLICT_TYPE = "FORCED_SUPPORT";

  struct KeyType {
    std::string key;
    SaveType type;

    bool operator==(const KeyType&) const = default;
  };

  /// A key that survives the wipe, with its value while the wipe runs.
  struct ProtectedKey {
    std::string key;
    SaveType type;
    Prefs::Value value;
    /// A value is held, to be written back.
    bool isSet = false;
  };

  /// Made on first use; it outlives scenes.
  static SaveController& instance();

  // A key that is missing, or holds another type, reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value, SaveLocation location);
  static void SetFloat(std::string_view key, float value, SaveLocation location);
  static void SetString(std::string_view key, std::string_view value, SaveLocation location);
  /// Adds to the stored number, or to `defaultValue` when there is none. The sum saturates.
  static void SetAddInt(std::string_view key, int toAdd, int defaultValue, SaveLocation location);
  static void DeleteKey(std::string_view key);

  /// Lets a key survive `DeleteNonEssentialKeysImmediate`.
  static void AddProtectedKey(std::string_view key, SaveType type);
  // Both wipes reach the disk at once, and leave the registry in memory as it is.
  static void DeleteNonEssentialKeysImmediate();
  static void DeleteAllKeysImmediate();
  /// For a wipe that the program ends after: from now until it ends nothing more reaches the disk or the cloud, so
  /// that the next launch finds the wipe as it was made.
  static void StopSaving();

  /// Writes everything to disk now.
  void ApplyChanges();
  /// The registry, in the order the keys were first written.
  const std::vector<KeyType>& saveKeys() const { return _saveKeys; }

  /// Uploads the save now, or once the upload in flight has its answer. While the player has yet to choose between
  /// two saves nothing is sent: the upload waits for the choice.
  void SaveToCloud();
  /// Downloads the cloud's save and reconciles it with this one. A download that fails changes nothing.
  void LoadFromCloud();
  /// The save as the cloud keeps it: each registered key, in registry order, as {"type": N, "value": V}. A key that
  /// is missing has its type's default.
  static Json GetDataNode();
  /// Stores each member of such a snapshot under its key, for the cloud too, and writes it to disk. Keys that the
  /// snapshot lacks stay as they are; a member of no known type is skipped.
  static void SetDataFromJSON(const Json& node);
  /// The names of the members whose texts differ, those of `a` first. A member missing on one side differs.
  static std::vector<std::string> CompareJSONs(const Json& a, const Json& b);

  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void LoadRegistry();
  void MigrateRegistry();
  void Register(std::string_view key, SaveType type, SaveLocation location);
  void MarkDirty();
  void Flush();
  /// Tells the player once, outside a run, when the disk stops taking the save; says nothing when it works again.
  void ReportFailedSaves();

  /// The part of the backend's record "data" that reconciling reads, with the save of its attachment.
  struct CloudSave {
    std::shared_ptr<const Json> value;
    std::string writeLock;
    std::shared_ptr<const Json> snapshot;
  };

  void OnLogin();
  void RunCloudTimer();
  void OnCloudSaveSent(const std::string& writeLock);
  void OnCloudSaveFailed(int errorCode);
  void OnCloudSaveLoaded(bool success, const PlayerDataRecord* record, const std::optional<std::string>& attachment);
  void ReconcileCloudSave(bool success, std::optional<CloudSave> record);
  /// True when the player was asked or the cloud's save was taken.
  bool ReconcileNewerCloudSave(const CloudSave& cloud, bool isForced);
  void AskPlayer(const Json& local, const CloudSave& cloud);
  void OnCloudSaveChoice(bool useCloud, Ref<PauseButton> pausedBy);
  void AdoptCloudSave(const CloudSave& cloud, Ref<PauseButton> pausedBy);

  bool _isDirty = false;
  /// The player has closed the message that saving fails, and saving has not worked since.
  bool _hasReportedFailedSave = false;
  /// The message, while it shows or closes; a scene load takes it away.
  Ref<GenericTextPopup> _failedSaveMessage;
  std::vector<KeyType> _saveKeys;
  std::vector<ProtectedKey> _protectedKeys;

  std::shared_ptr<IntVariable> _cloudSaveInterval;
  /// Unscaled seconds. None before the login.
  float _nextCloudSyncTime = std::numeric_limits<float>::max();
  bool _hasLoadedCloudSave = false;
  bool _isOverwritePopupOpen = false;
  bool _isSavingToCloud = false;
  bool _isCloudSaveQueued = false;
  /// What the open question, or a forced save, refers to.
  std::optional<CloudSave> _pendingCloudSavePlayerData;
  /// The popup that asks; a scene load may take it away unanswered.
  Ref<OverwriteSavePopup> _overwritePopup;
};

}  // namespace sv
