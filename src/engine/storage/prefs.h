#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sv {

/// Named values that outlast the launch, in "prefs.db" of the data folder.
///
/// Reads and writes are in memory. They reach the disk with `Flush`, which also runs when the game goes to the
/// background or ends. A key that is missing, or holds another type, reads as the fallback.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Loads the file. A damaged one is set aside and the game starts afresh; one that merely cannot be opened throws,
  /// with a message meant for the player.
  static void Open();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);
  static const Values& all();

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  static void Set(std::string_view key, Value value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Stores every change since the last flush, or none. A failure is logged once, until a flush stores again: the next
  /// flush tries the same changes again.
  static bool Flush();
  /// The last flush that had something to store could not store it (a full disk, a folder turned read-only): what
  /// changed since waits in memory.
  static bool isFailing();
  /// Flushes, then leaves the file as it is until the program ends: later changes live in memory only, and `Flush`
  /// does nothing. For a wipe that the program ends after, so that the next launch finds the wipe and nothing else.
  static void Seal();
  static bool isSealed();
};

}  // namespace sv
