#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/prefs.h"

namespace sv {

/// The numbers are stored, in the registry and in the cloud copy.
enum class SaveType { Int, Float, String };
/// Every write is stored locally; the two cloud values also enter the key in the registry.
enum class SaveLocation { LocalOnly, CloudOnly, LocalAndCloud };

/// The one gateway to the player's saved values. It keeps the registry of the keys that make up the cloud copy, and
/// writes to disk at most once a frame, and when the game loses focus or ends.
class SaveController : public Component {
 public:
  /// Late, so that what other late updates write is stored in the same frame.
  static constexpr int ORDER = 1000;
  static constexpr std::string_view SAVE_KEYS_KEY = "SAVE_KEYS";
  static constexpr std::string_view WRITELOCK_KEY = "WRITELOCK";
  static constexpr std::string_view FAKE_DEVICE_ID_KEY = "FAKE_DEVICE_ID";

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

  /// Writes everything to disk now.
  void ApplyChanges();
  /// The registry, in the order the keys were first written.
  const std::vector<KeyType>& saveKeys() const { return _saveKeys; }

  void OnCreate() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void LoadRegistry();
  void MigrateRegistry();
  void Register(std::string_view key, SaveType type, SaveLocation location);
  void MarkDirty();
  void Flush();

  bool _isDirty = false;
  std::vector<KeyType> _saveKeys;
  std::vector<ProtectedKey> _protectedKeys;
};

}  // namespace sv
