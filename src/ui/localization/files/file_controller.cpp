/*
 * Turns a language file into its values, taken from the cache when the saved id equals the one
 * asked for, and otherwise from the built-in folder. Saving empties the cache first, so that files
 * of two sets do not mix.
 */
#include "ui/localization/files/file_controller.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "ui/localization/files/csv_reader.h"

namespace sv {

std::optional<std::vector<std::string>> FileController::TryLoad(std::string_view fileName) const {
  // A language's name, and so this one, may come from a cached file.
  if (!DataFolder::StaysInside(fileName)) return std::nullopt;
  const std::ifstream file(fmt::format("{}/{}{}", GetResourcesFilePath(), fileName, FILES_EXTENSION), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // The values are strings of their own and outlive `text`, which the reader only views.
  return CsvReader(text.view()).ReadAll();
}

std::optional<std::vector<std::string>> FileController::TryLoad(std::string_view fileName,
                                                                std::string_view localizationId) {
  if (localizationId == Prefs::GetString(LOCALIZATION_ID_KEY)) {
    // An unreadable cached file counts as empty text, yields no values and so leads to the
    // built-in one.
    const std::string text = DataFolder::Read(fmt::format("{}/{}{}", FOLDER, fileName, FILES_EXTENSION)).value_or("");
    if (std::vector<std::string> values = CsvReader(text).ReadAll(); !values.empty()) {
      anyFileLoadedFromCache = true;
      return values;
    }
  }
  return TryLoad(fileName);
}

void FileController::SaveFiles(std::string_view localizationId, const std::map<std::string, std::string>& files) {
  ClearCacheFolder();
  Prefs::SetString(LOCALIZATION_ID_KEY, localizationId);
  for (const auto& [name, text] : files) {
    if (DataFolder::StaysInside(name)) {
      // The name holds its extension here, while `TryLoad` adds it: "French.txt" is saved,
      // "French" is asked for.
      DataFolder::Write(fmt::format("{}/{}", FOLDER, name), text);
    } else {
      Log::Warning("[Localization] Not saving '{}', which lies outside the cache folder", name);
    }
  }
}

// The saved id stays, so a later load under it still looks here, finds nothing and turns to the
// built-in file.
void FileController::ClearCacheFolder() { DataFolder::Remove(FOLDER); }

std::string FileController::GetResourcesFilePath() { return fmt::format("{}/{}", Content::folder(), FOLDER); }

}  // namespace sv
