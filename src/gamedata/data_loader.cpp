#include "gamedata/data_loader.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "engine/storage/data_folder.h"

namespace sv {

SV_COMPONENT(DataLoader);

void DataLoader::Describe(Fields& fields) { fields("forceLocalData", _forceLocalData); }

bool DataLoader::HasFiles() {
  const DataLoader* loader = instance() ? instance() : Scenes::Find<DataLoader>();
  if (loader && loader->_forceLocalData) return false;
  return SaveController::HasKey(LAST_VERSION_DOWNLOADED_KEY);
}

std::optional<std::string> DataLoader::LoadFile(std::string_view filename) {
  // Spreadsheet programs like to put this in front.
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  std::optional<std::string> text = DataFolder::Read(filename);
  if (text && text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
  return text;
}

std::string DataLoader::GetFilePath(std::string_view filename) { return DataFolder::PathOf(filename); }

void DataLoader::DeleteFile(std::string_view filename) { DataFolder::Remove(filename); }

void DataLoader::DeleteAllFiles() {
  for (const std::string_view filename : {MANIFEST_FILENAME, WEAPON_DATA_FILENAME, WEAPON_STATS_FILENAME,
                                          BOULDER_STATS_FILENAME, LEVELS_FILENAME, CONSTANTS_FILENAME}) {
    DeleteFile(filename);
    DeleteFile(fmt::format("{}{}", TEMP_PREFIX, filename));
  }
}

}  // namespace sv
