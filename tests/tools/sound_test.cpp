/*
 * Covers the sound tool from recipe text to baked files: error messages, scores, loudness and
 * rebuilding. The fixture writes YAML into a folder of its own and reads it back as a RecipeBook,
 * which the tests render or hash.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "baking/output_folder.h"
#include "sound/mastering.h"
#include "sound/recipe.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

class SoundToolTest : public testing::Test {
 protected:
  SoundToolTest() { fs::create_directories(folder); }
  ~SoundToolTest() override { fs::remove_all(folder); }

  RecipeBook Read(const std::string& yaml) {
    // Opening the stream empties the file, so each call replaces the previous recipes. The
    // temporary stream closes at the end of the statement, before the folder is read.
    std::ofstream(folder / "a.yaml") << yaml;
    return Recipe::ReadAll(folder);
  }

  const fs::path folder = fs::temp_directory_path() / ("scarvale-sound-" + std::to_string(getpid()));
};

TEST_F(SoundToolTest, MistakesNameTheirFileAndLine) {
  // In the last row a track of 2 bars can't fill the 3 bars of the other by repeating.
  const std::pair<std::string, std::string> cases[] = {
      {"layers: {wave: sine, pich: 3}", "unknown field 'pich'"},
      {"layers: {wave: sine, pitch: [100, 0]}", "0 is outside"},
      {"layers: {clip: other}", "there is no clip 'other'"},
      {"layers: {clip: beep}", "'beep' ends up quoting itself"},
      {"tracks: {instrument: 1, notes: C4 H4}", "'H4' is no note"},
      {"tracks: [{instrument: 1, notes: C4|C4}, {instrument: 1, notes: C4|C4|C4}]", "2 bars can't be repeated"},
  };
  for (const auto& [line, message] : cases) {
    // The name, seconds and tempo take three lines, which puts the tested line at 4.
    const std::string yaml = "beep:\n  seconds: 1\n  tempo: 100\n  " + line;
    EXPECT_THAT([&] { Read(yaml); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a.yaml:4: " + message)));
  }
}

TEST_F(SoundToolTest, ATrackFollowsTheChordsAndHoldsAcrossBars) {
  // Digits pick a tone of the current chord, "-" holds the previous note and "." is silent. A bar
  // is shared equally by its entries: F#4 starts at 0.5 and is held through the first quarter of
  // bar 1, to 1.25. The two 3s then give C (60) over Am and B (59) over G, as the chord changes at
  // 1.5.
  std::ofstream(folder / "score")
      << "{tempo: 120, chords: 'C | Am G', tracks: {instrument: 1, notes: '1 F#4 | - 3 3 .'}}";
  const Score score(Entry::Load(folder / "score"));
  std::vector<std::tuple<int, double, double>> notes;
  for (const Score::Note& note : score.tracks()[0].notes) notes.emplace_back(note.key, note.startBar, note.endBar);
  EXPECT_EQ(notes, (decltype(notes){{60, 0, 0.5}, {66, 0.5, 1.25}, {60, 1.25, 1.5}, {59, 1.5, 1.75}}));
  // Two bars of four beats at 120 beats a minute last 4 seconds.
  EXPECT_EQ(score.seconds(), 4);
}

TEST_F(SoundToolTest, FaintAndLoudRecipesComeOutEquallyLoud) {
  // The gains differ a thousandfold, so the level must come from measuring the result.
  const RecipeBook book = Read(
      "faint: {seconds: 0.3, layers: {wave: sine, gain: 0.01}}\n"
      "loud: {seconds: 0.3, layers: {wave: noise, decay: 0.2, gain: 10}}");
  for (const auto& [name, recipe] : book) {
    const Channels sound = recipe.Render(book, {});
    EXPECT_NEAR(MeasureLoudness(sound), SHARED_LOUDNESS, 0.5) << name;
    EXPECT_LE(std::ranges::max(sound[0]), PEAK_CEILING) << name;
  }
}

TEST_F(SoundToolTest, AChangeBakesThatClipAndThoseThatQuoteIt) {
  const auto bake = [&](const std::string& yaml) {
    const RecipeBook book = Read(yaml);
    OutputFolder output(folder / "out");
    // The hash decides whether a clip is baked again; the bytes are the same for each.
    for (const auto& [name, recipe] : book) output.Add(name, recipe.Hash(book, 0), [] { return "bytes"; });
    return output.Update();
  };
  const std::string others = "b: {seconds: 1, layers: {clip: a}}\nc: {seconds: 1, layers: {wave: saw}}\n";
  // Three new clips are baked. A remark and extra spaces then change no hash, a longer "a" rebakes
  // itself and "b", which quotes it, and dropping both bakes nothing but deletes the file of "a".
  EXPECT_EQ(bake(others + "a: {seconds: 1, layers: {wave: saw}}"), 3);
  EXPECT_EQ(bake(others + "# A remark.\na: {seconds: 1,  layers: {wave: saw}}"), 0);
  EXPECT_EQ(bake(others + "a: {seconds: 2, layers: {wave: saw}}"), 2);
  EXPECT_EQ(bake("c: {seconds: 1, layers: {wave: saw}}"), 0);
  EXPECT_FALSE(fs::exists(folder / "out/a"));
}

}  // namespace
}  // namespace sv
