// Bakes the texts, and the templates and assets that have changed, then loads every one as the game would, and writes
// the sheets.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/prelude.h"
#include "sheets.h"
#include "sound_names.h"
#include "text_table.h"
#include "ui/localization/files/file_controller.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEXTS_FOLDER = "Texts";

/// Folders in lower case (art, audio ...) hold the sources of the other bakers.
bool IsResource(const fs::path& relative) {
  return relative.extension() == ".yaml" && std::isupper(static_cast<unsigned char>(relative.string()[0])) &&
         *relative.begin() != TEXTS_FOLDER;
}

void BakeTexts(const fs::path& sources) {
  const TextTable table = TextTable::Read(sources / TEXTS_FOLDER);
  table.Write(FileController::GetResourcesFilePath());
  // An entry that failed to read is not in the table, so checking the code now would report its
  // identifier a second time as unknown.
  if (Faults::count() == 0) table.CheckSources(sources.parent_path() / "src");
}

void Bake(const fs::path& source, const fs::path& target, const std::string& name) {
  // The times must be equal, not just in order, so a source that goes back to an older date is
  // baked again too.
  if (fs::exists(target) && fs::last_write_time(target) == fs::last_write_time(source)) return;
  // The old result goes before parsing starts: if the source turns out to be broken, no outdated
  // file is left to be loaded in its place.
  fs::remove(target);
  std::ostringstream yaml;
  yaml << std::ifstream(source).rdbuf();
  const std::string bytes = Data::ParseYaml(yaml.str(), name).Bake();
  fs::create_directories(target.parent_path());
  if (!(std::ofstream(target, std::ios::binary) << bytes << std::flush))
    throw ContentError("cannot write " + target.string());
  // Comes last, so that only a fully written target carries its source's time. One cut short
  // differs in time and is baked again.
  fs::last_write_time(target, fs::last_write_time(source));
}

void BakeAll(const fs::path& sources, const fs::path& baked) {
  // Begins as every file in the baked folder. Each source strikes out its own target, and what
  // remains has no source any more and is deleted.
  std::set<fs::path> stale;
  fs::create_directories(baked);
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    if (entry.is_regular_file()) stale.insert(entry.path());
  }
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path relative = entry.path().lexically_relative(sources);
    if (!IsResource(relative)) continue;
    const fs::path target = (baked / relative).replace_extension(".data");
    stale.erase(target);
    Faults::Guard(nullptr, [&] { Bake(entry.path(), target, "content/" + relative.string()); });
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace
}  // namespace sv

// Each check runs only while no fault has been counted, since it builds on what the steps before
// it made. Gives 0 when all went well, 1 after a fault and 2 for wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: scarvale-content CONTENT_FOLDER\n");
    return 2;
  }
  sv::BakeTexts(argv[1]);
  sv::BakeAll(argv[1], sv::Content::folder() + "/data");
  if (sv::Faults::count() == 0) sv::Content::CheckAll();
  if (sv::Faults::count() == 0) {
    sv::SoundNames::Read("Game/SoundManager").CheckSources(std::filesystem::path(argv[1]).parent_path() / "src");
  }
  if (sv::Faults::count() == 0) sv::Faults::Guard(nullptr, [] { sv::WriteSheets(sv::Content::folder() + "/sheets"); });
  // Read before the globals are destroyed, so that the exit code doesn't depend on the teardown.
  const bool isSound = sv::Faults::count() == 0;
  sv::detail::DestroyGlobals();
  return isSound ? 0 : 1;
}
