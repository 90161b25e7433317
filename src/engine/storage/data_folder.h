#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sv {

/// The player's files. A name is relative to the folder and may have sub-folders; one that leads out of it names
/// nothing. A change that fails is logged and answers false.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/scarvale`, or where that variable points by default.
  static std::string DefaultPath();

  /// Creates the folder and claims it until the engine ends. Throws, with a message meant for the player, when it
  /// cannot be written or another copy of the game has claimed it.
  static void Open(const std::string& path);

  /// Absolute.
  static const std::string& path();
  /// Absolute; empty for a name that leads out of the folder.
  static std::string PathOf(std::string_view name);

  static bool Exists(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);
  /// Creates missing sub-folders. Whenever the game is stopped, the file has all of its old bytes or all of the new.
  static bool Write(std::string_view name, std::string_view bytes);
  /// Replaces a file at `to` in one step.
  static bool Move(std::string_view from, std::string_view to);
  /// A file, or a folder with all in it. True when it is gone, or never was there.
  static bool Remove(std::string_view name);

  /// Renames a file that cannot be understood to "<name>.damaged" (numbered, if that is taken), so that a fresh one can
  /// take its place and nothing is lost. Answers the new name.
  static std::optional<std::string> SetAside(std::string_view name);

  /// Whether `name` is relative and has no ".." among its steps.
  static bool StaysInside(std::string_view name);
};

}  // namespace sv
