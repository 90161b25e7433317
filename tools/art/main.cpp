// Bakes a folder of SVG files into atlases: scarvale-art SOURCE_FOLDER OUTPUT_FOLDER
#include <fmt/core.h>

#include <fstream>
#include <map>
#include <set>

#include "atlas.h"
#include "baking/output_folder.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

/// The first folder, or the first two where only one of many is on screen at a time.
std::string AtlasNameOf(const fs::path& sprite) {
  // "ui/button" gives "ui", "themes/snow/tree" gives "themes.snow", "themes/sky" gives plain
  // "themes" as it has no second folder, and "icon" gives "loose".
  const fs::path folders = sprite.parent_path();
  if (folders.empty()) return "loose";
  auto folder = folders.begin();
  const std::string first = *folder++;
  const bool isSplit = (first == "themes" || first == "map") && folder != folders.end();
  return isSplit ? first + "." + folder->string() : first;
}

// Groups the files by atlas. FilesUnder returns them sorted, which keeps the sprites, and so the
// atlas's source hash, in the same order from run to run.
std::map<std::string, Atlas> ReadSources(const fs::path& source) {
  std::map<std::string, Atlas> atlases;
  for (const fs::path& file : FilesUnder(source, ".svg")) {
    const fs::path name = file.lexically_relative(source).replace_extension();
    Atlas& atlas = atlases[AtlasNameOf(name)];
    atlas.name = AtlasNameOf(name);
    atlas.sprites.push_back({.file = file, .text = ReadBytes(file), .entry = {.name = name.generic_string()}});
  }
  return atlases;
}

/// Deletes the atlases whose folders are gone, and pages that an atlas no longer has.
void RemoveLeftovers(const std::map<std::string, Atlas>& atlases, const fs::path& output) {
  // Page names come from the indexes on disk, so this has to run after the stale atlases are
  // written.
  std::set<fs::path> wanted;
  for (const auto& [name, atlas] : atlases) {
    const fs::path file = output / (name + AtlasIndex::EXTENSION);
    wanted.insert(file);
    std::ifstream in(file);
    AtlasIndex index;
    index.Read(in);
    for (const AtlasIndex::Page& page : index.pages) wanted.insert(output / page.file);
  }
  for (const fs::path& file : fs::directory_iterator(output)) {
    // Files with other extensions are left alone.
    const bool isOurs = file.extension() == AtlasIndex::EXTENSION || file.extension() == ".rgba";
    if (isOurs && !wanted.contains(file)) remove(file);
  }
}

void Bake(const fs::path& source, const fs::path& output) {
  create_directories(output);
  std::map<std::string, Atlas> atlases = ReadSources(source);
  // Both lists point into `atlases`, so neither the map's entries nor their sprite vectors may be
  // added to or removed from while they are in use.
  std::vector<Atlas*> stale;
  std::vector<SvgSprite*> sprites;
  for (auto& [name, atlas] : atlases) {
    if (atlas.IsBakedIn(output)) continue;
    stale.push_back(&atlas);
    for (SvgSprite& sprite : atlas.sprites) sprites.push_back(&sprite);
  }
  // All rendering ends before any writing starts, because packing needs the pixel sizes. Write
  // also reorders an atlas's sprites, after which the pointers in `sprites` no longer match the
  // same pictures.
  InParallel(sprites.size(), [&](size_t i) { sprites[i]->Render(); });
  InParallel(stale.size(), [&](size_t i) { stale[i]->Write(output); });
  RemoveLeftovers(atlases, output);
}

}  // namespace
}  // namespace sv

// Any failure in the bake ends here as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: scarvale-art SOURCE_FOLDER OUTPUT_FOLDER");
  sv::Bake(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
