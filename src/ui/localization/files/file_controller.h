#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

/// Finds the language files: the ones built into the game, or newer ones cached in the data folder.
class FileController {
 public:
  static constexpr std::string_view LANGUAGE_KEY = "Localization/Language";
  static constexpr std::string_view LOCALIZATION_ID_KEY = "LocalizationModule_SavedId";
  static constexpr std::string_view FOLDER = "Localization";
  static constexpr std::string_view LANGUAGES_FILE_NAME = "Languages";
  static constexpr std::string_view IDENTIFIERS_FILE_NAME = "IDENTIFIERS";
  static constexpr std::string_view SOURCES_FILE_NAME = "SOURCES";
  static constexpr std::string_view EMPTY_FILE_NAME = "EMPTY";
  static constexpr std::string_view LONGEST_FILE_NAME = "LONGEST";
  static constexpr std::string_view FILES_EXTENSION = ".txt";

  /// The values of a built-in file, or nothing when it is missing.
  std::optional<std::vector<std::string>> TryLoad(std::string_view fileName) const;
  /// Prefers a cached file that holds a value, as long as the cache was saved under this id.
  std::optional<std::vector<std::string>> TryLoad(std::string_view fileName, std::string_view localizationId);

  /// Replaces the cache with these files, by name (extension included). A name that leads out of the cache folder is
  /// refused with a warning.
  void SaveFiles(std::string_view localizationId, const std::map<std::string, std::string>& files);
  static void ClearCacheFolder();
  /// Where the build puts the built-in files.
  static std::string GetResourcesFilePath();

  bool anyFileLoadedFromCache = false;
};

}  // namespace sv
