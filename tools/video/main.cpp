/*
 * Loads each storyboard and registers it as an .ogv file under a hash of its own content and the
 * given folders, with a callback that encodes the film.
 */
#include <fmt/format.h>

#include <list>

#include "baking/output_folder.h"
#include "video/storyboard.h"
#include "video/theora_encoder.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) try {
  if (argc < 5) {
    fmt::print(stderr,
               "usage: scarvale-video STORYBOARDS ART SOUNDS OUTPUT [FOLDER...]\n"
               "Bakes the storyboards into Ogg Theora files. A change in any FOLDER bakes everything again.\n");
    return 2;
  }
  const std::string toolHash = std::to_string(sv::HashFolders({argv + 5, argv + argc}));

  // The callbacks keep references to the storyboards. A list never moves its elements as it grows;
  // a vector would.
  std::list<sv::Storyboard> storyboards;
  sv::OutputFolder output(argv[4]);
  for (const fs::path& file : sv::FilesUnder(argv[1], ".yaml")) {
    const sv::Storyboard& storyboard = storyboards.emplace_back(file, argv[2], argv[3]);
    // The path below STORYBOARDS is kept, so a/b.yaml becomes a/b.ogv.
    output.Add(file.lexically_relative(argv[1]).replace_extension(".ogv"), sv::HashBytes(toolHash, storyboard.hash()),
               [&storyboard] { return sv::EncodeFilm(storyboard); });
  }
  if (const size_t baked = output.Update()) fmt::print("-- Baked {} of {} videos\n", baked, storyboards.size());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
