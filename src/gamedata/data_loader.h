#pragma once

#include <optional>
#include <string>

#include "core/controllers/persistent_service.h"

namespace sv {

/// The downloaded balance sheets in the player's data folder. A table loader uses its built-in data when `HasFiles` is
/// false, when `LoadFile` gives nothing, or when the text does not parse. The static operations need no live loader.
// TODO(#10): choose a data version and download it.
class DataLoader : public PersistentService<DataLoader> {
 public:
  static constexpr std::string_view BACKEND_CATALOG_VERSIONS_KEY = "GAME_DATA_VERSIONS";
  static constexpr std::string_view BACKEND_DATA_DOWNLOAD_FOLDER = "GAME_DATA";
  static constexpr std::string_view LAST_VERSION_DOWNLOADED_KEY = "LAST_VERSION_DOWNLOADED";
  static constexpr std::string_view MANIFEST_FILENAME = "manifest.json";
  static constexpr std::string_view BOULDER_STATS_FILENAME = "boulder_stats.csv";
  static constexpr std::string_view WEAPON_STATS_FILENAME = "weapon_stats.csv";
  static constexpr std::string_view WEAPON_DATA_FILENAME = "weapon_data.csv";
  static constexpr std::string_view LEVELS_FILENAME = "levels.csv";
  static constexpr std::string_view CONSTANTS_FILENAME = "constants.csv";
  static constexpr std::string_view TEMP_PREFIX = "temp_";

  /// Whether downloaded data may be used. The files themselves may still be missing.
  static bool HasFiles();
  static std::optional<std::string> LoadFile(std::string_view filename);
  /// Empty for a name that leads out of the data folder.
  static std::string GetFilePath(std::string_view filename);
  static void DeleteFile(std::string_view filename);
  /// The manifest and the sheets, half-installed ones too. `HasFiles` stays as it was.
  static void DeleteAllFiles();

  void Describe(Fields& fields) override;

 private:
  bool _forceLocalData = false;
};

}  // namespace sv
