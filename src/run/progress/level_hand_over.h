#pragma once

#include <optional>
#include <string>

namespace sv {

/// The choice of level that a scene leaves in the save for the next, which plays it.
struct LevelHandOver {
  static constexpr std::string_view SELECTED_LEVEL_NUMBER_KEY = "SELECTED_LEVEL_NUMBER";
  static constexpr std::string_view SELECTED_LEVEL_SPAWN_KEY = "SELECTED_LEVEL_SPAWN";
  // Misspelt in every existing save, so it stays.
  static constexpr std::string_view SELECTED_LEVEL_NAME_KEY = "SELECTED_LEVE_NAME";
  static constexpr std::string_view WAS_RESTART_KEY = "WAS_RESTART_KEY";

  /// Whether this scene was loaded to play a run.
  static bool IsRestart(bool clearRestartKey);
  /// Reads the choice and deletes its keys. A main level comes before an event's.
  static std::optional<LevelHandOver> Take();

  /// Of a main level; an event's goes by its name.
  std::optional<int> levelNumber;
  std::string eventLevelName;
  int spawn = 0;
};

}  // namespace sv
