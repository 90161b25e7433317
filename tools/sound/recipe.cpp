/*
 * Reads recipes into a book, then hashes and renders them by name. A recipe may quote other clips,
 * so both hashing and rendering recurse through the book, and `ReadAll` proves beforehand that
 * every quote exists and that no chain is endless. Rendering starts from the score if there is
 * one, adds the layers and quotes, and masters the sum.
 */
#include "sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>

#include "baking/output_folder.h"
#include "sound/mastering.h"

namespace sv {
namespace {

Samples ToMono(const Channels& channels) {
  Samples mono;
  for (const Samples& channel : channels) AddInto(mono, channel, 0, 1.0 / static_cast<double>(channels.size()));
  return mono;
}

// The name becomes part of the output's file name, so separators and dots are refused.
bool IsFileSafe(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

RecipeBook Recipe::ReadAll(const std::filesystem::path& folder) {
  RecipeBook book;
  for (const auto& file : FilesUnder(folder, ".yaml")) {
    for (const auto& [key, value] : Entry::Load(file).Members()) {
      const std::string name = key.Text();
      if (!IsFileSafe(name)) key.Fail("a clip's name has only letters, digits and underscores");
      if (!book.try_emplace(name, name, value).second) key.Fail(fmt::format("there is a clip '{}' already", name));
    }
  }
  // Quotes can name clips from files read later, so they are checked only once the book is
  // complete.
  for (const auto& [name, recipe] : book) recipe.CheckQuotes(book, 0);
  return book;
}

Recipe::Recipe(std::string name, const Entry& entry) : name(std::move(name)), source(entry.Dump()) {
  entry.Allow({"seconds", "loop", "stereo", "decibels", "drive", "reverb", "layers", "tempo", "chords", "tracks"});
  if (entry.Find("tracks")) score.emplace(entry);
  // A score sets the clip's length unless `seconds` overrides it.
  seconds = score && !entry.Find("seconds") ? score->seconds() : entry["seconds"].NumberIn(0.02, 600);
  loops = entry.FlagOr("loop", false);
  isStereo = entry.FlagOr("stereo", false);
  decibels = entry.NumberOr("decibels", 0, -24, 6);
  drive = entry.NumberOr("drive", 0, 0, 50);
  reverb = entry.NumberOr("reverb", 0, 0, 2);
  if (score && !entry.Find("layers")) return;
  for (const Entry& layer : entry["layers"].Items()) ReadLayer(layer);
}

void Recipe::ReadLayer(const Entry& entry) {
  const auto clip = entry.Find("clip");
  if (!clip) {
    layers.emplace_back(entry, seconds, loops);
    return;
  }
  entry.Allow({"clip", "at", "gain"});
  const auto at = entry.Find("at");
  quotes.push_back(
      {*clip, clip->Text(), at ? at->Numbers(0, seconds) : std::vector<double>{0}, entry.NumberOr("gain", 1, 0, 10)});
}

void Recipe::CheckQuotes(const RecipeBook& book, size_t depth) const {
  for (const Quote& quote : quotes) {
    if (!book.contains(quote.name)) quote.where.Fail(fmt::format("there is no clip '{}'", quote.name));
    // A chain without repeats is shorter than the book, so one that gets this deep must contain a
    // circle.
    if (depth > book.size()) quote.where.Fail(fmt::format("'{}' ends up quoting itself", quote.name));
    book.at(quote.name).CheckQuotes(book, depth + 1);
  }
}

uint64_t Recipe::Hash(const RecipeBook& book, uint64_t seed) const {
  // Each quoted clip's hash seeds the next, which carries a change up through every level of
  // quoting.
  for (const Quote& quote : quotes) seed = book.at(quote.name).Hash(book, seed);
  return HashBytes(source, seed);
}

Samples Recipe::MixLayers(const RecipeBook& book, const std::filesystem::path& soundFont) const {
  Samples mix;
  // Seeds derive from the clip's name and the layer's position, so every bake hands a layer the
  // same seed.
  uint64_t seed = HashBytes(name);
  for (const Layer& layer : layers) layer.MixInto(mix, seed++);
  for (const Quote& quote : quotes) {
    const Samples clip = ToMono(book.at(quote.name).Render(book, soundFont));
    // `Render` scales the whole mix by `PEAK_CEILING`; dividing here cancels that, so a gain of 1
    // adds the clip at its finished level.
    for (const double start : quote.starts) AddInto(mix, clip, SampleCount(start), quote.gain / PEAK_CEILING);
  }
  return mix;
}

Channels Recipe::Render(const RecipeBook& book, const std::filesystem::path& soundFont) const {
  Channels channels(isStereo ? 2 : 1);
  if (score) {
    channels = score->Render(soundFont);
    // The score is levelled before the mix joins it, so its balance against the layers doesn't
    // depend on the sound font or the track volumes.
    NormaliseLoudness(channels, SHARED_LOUDNESS - 3);
    if (!isStereo) channels = {ToMono(channels)};
  }
  const Samples mix = MixLayers(book, soundFont);
  const size_t length = SampleCount(seconds);
  for (Samples& channel : channels) {
    AddInto(channel, mix, 0, PEAK_CEILING);
    if (drive > 0) {
      // Overdrive is not linear, so a loop's tail must be in place before it.
      if (loops) FitLength(channel, length, true);
      Saturate(channel, drive);
    }
    if (reverb > 0) AddReverb(channel, reverb);
    RemoveSubsonics(channel);
    // Reverb and the filter have added new tails, so a loop is folded here even if it was already
    // folded before the overdrive.
    FitLength(channel, length, loops);
  }
  // Levelling comes last because all the steps above change the loudness.
  NormaliseLoudness(channels, SHARED_LOUDNESS + decibels);
  return channels;
}

}  // namespace sv
