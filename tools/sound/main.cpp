/*
 * Registers each recipe as an .ogg file under a hash of everything it depends on, with a callback
 * that renders and encodes the clip.
 */
#include <fmt/format.h>

#include "baking/output_folder.h"
#include "sound/recipe.h"
#include "sound/vorbis_encoder.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) try {
  if (argc < 4) {
    fmt::print(stderr,
               "usage: scarvale-sound RECIPES OUTPUT SOUND_FONT [FOLDER...]\n"
               "Bakes the recipes into Ogg Vorbis files. A change in any FOLDER bakes everything again.\n");
    return 2;
  }
  const fs::path soundFont = argv[3];
  // Only the font's file name enters the hash, so the same font under another path changes
  // nothing.
  const uint64_t seed = sv::HashBytes(soundFont.filename().string(), sv::HashFolders({argv + 4, argv + argc}));
  const sv::RecipeBook book = sv::Recipe::ReadAll(argv[1]);

  // The callbacks added below refer to `book` and `soundFont`, which must therefore be declared
  // first and outlive `output`.
  sv::OutputFolder output(argv[2]);
  for (const auto& entry : book) {
    output.Add(entry.first + ".ogg", entry.second.Hash(book, seed),
               [&] { return sv::EncodeVorbis(entry.second.Render(book, soundFont)); });
  }
  if (const size_t baked = output.Update()) fmt::print("-- Baked {} of {} sounds\n", baked, book.size());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
