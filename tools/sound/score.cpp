/*
 * Parses a text notation of chords and tracks into timed notes and plays them through FluidSynth.
 * Times are kept in bars, with fractions for the place within a bar, and become seconds and then
 * samples only in `Render`. The chords are read before the tracks, because signs such as "x" or
 * "5" are resolved against the chord sounding at that moment. The bar count must also be known
 * before any track is read, since shorter tracks repeat to fill it. Mistakes are reported through
 * the entry that holds the faulty text.
 */
#include "sound/score.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>

#include "baking/entry.h"

namespace sv {
namespace {

constexpr int BEATS_IN_BAR = 4;
constexpr int DRUM_BANK = 128;
constexpr int MAX_TRACKS = 16;
constexpr int VOLUME_CONTROL = 7;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr double RING_OUT_SECONDS = 3;
// A note lets go just before the next, so that a repeated one is struck again.
constexpr double GAP_SECONDS = 0.02;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Blank pieces are dropped, so repeated spaces and a bar line at either end do no harm. It
    // also means that a bar always has at least one sign, which the division in `ReadTrack` relies
    // on.
    if (piece.find_first_not_of(' ') != std::string::npos) pieces.push_back(piece);
  }
  return pieces;
}

// The signs share the bar's time equally; `line` is kept for error messages.
struct Bar {
  Entry line;
  std::vector<std::string> signs;
};

std::vector<Bar> ReadBars(const Entry& entry) {
  std::vector<Bar> bars;
  for (const Entry& line : entry.Items()) {
    for (const std::string& text : Split(line.Text(), '|')) {
      std::vector<std::string> signs = Split(text, ' ');
      if (signs.size() == 1 && signs[0] == "%") {
        if (bars.empty()) line.Fail("'%' has no bar before it to repeat");
        // The bar before may stand on an earlier line, as `bars` runs across all of them.
        signs = bars.back().signs;
      }
      bars.push_back({line, std::move(signs)});
    }
  }
  if (bars.empty()) entry.Fail("there are no bars");
  return bars;
}

/// Semitones above C of a name such as "F#" or "Bb".
int PitchClass(const std::string& name) {
  // The position in the string is the number of semitones: D is at 2, F at 5, B at 11. Callers
  // match the name against a pattern first, so the letter is always found. "Cb" gives -1, which
  // callers must allow for.
  const auto natural = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
  return natural + (name.size() == 1 ? 0 : name[1] == '#' ? 1 : -1);
}

int DrumKey(const Entry& where, const std::string& name) {
  static const std::map<std::string, int> DRUMS = {
      {"kick", 36}, {"rim", 37},   {"snare", 38}, {"clap", 39}, {"hat", 42},    {"low", 43},   {"open", 46},
      {"mid", 47},  {"crash", 49}, {"high", 50},  {"ride", 51}, {"jingle", 54}, {"shaker", 70}};
  if (!DRUMS.contains(name)) where.Fail(fmt::format("'{}' is no drum", name));
  return DRUMS.at(name);
}

struct Synth {
  explicit Synth(const std::filesystem::path& soundFont) {
    // The library sets up its tables on first use, unguarded.
    static std::mutex creation;
    const std::scoped_lock lock(creation);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    synth.reset(new_fluid_synth(settings.get()));
    font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("{}: not a sound font", soundFont.string()));
  }

  void Assign(int channel, const Score::Track& track) const {
    fluid_synth_program_select(synth.get(), channel, font, track.isDrums ? DRUM_BANK : 0, track.instrument);
    // The synth's amplitude follows the square of this controller, so the root makes `volume` act
    // linearly: 0.7 is sent as 106, and (106 / 127)² is about 0.7.
    fluid_synth_cc(synth.get(), channel, VOLUME_CONTROL, static_cast<int>(127 * std::sqrt(track.volume)));
    // Maps -1, 0 and 1 to 1, 64 and 127, with 64 as the centre.
    fluid_synth_cc(synth.get(), channel, PAN_CONTROL, static_cast<int>(64 + 63 * track.pan));
    fluid_synth_cc(synth.get(), channel, REVERB_CONTROL, 45);
  }

  // The length of `out` serves as the clock: the synth plays on from there to `end` with whatever
  // notes are held. Events at the same sample render nothing between them.
  void RenderUpTo(Channels& out, size_t end) const {
    const size_t start = out[0].size();
    if (end <= start) return;
    for (Samples& channel : out) channel.resize(end);
    fluid_synth_write_float(synth.get(), static_cast<int>(end - start), &out[0][start], 0, 1, &out[1][start], 0, 1);
  }

  // Members are destroyed in reverse order, so the synth goes before the settings it was made
  // from.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
  int font;
};

}  // namespace

Score::Score(const Entry& recipe) : barSeconds(BEATS_IN_BAR * 60 / recipe["tempo"].NumberIn(20, 400)) {
  if (const auto entry = recipe.Find("chords")) ReadChords(*entry);
  const std::vector<Entry> entries = recipe["tracks"].Items();
  // A track's index is its MIDI channel, and the synth has 16 of those by default.
  if (entries.size() > MAX_TRACKS) recipe["tracks"].Fail("a score has at most 16 tracks");
  barCount = static_cast<int>(chords.size());
  // The longest part sets the length, so every track is read once for its size before `ReadTrack`
  // can fill the bars. With 4 bars of chords and tracks of 8 and 2 bars the score has 8, and the
  // last track plays four times.
  for (const Entry& track : entries) barCount = std::max(barCount, static_cast<int>(ReadBars(track["notes"]).size()));
  for (const Entry& track : entries) parts.push_back(ReadTrack(track));
}

void Score::ReadChords(const Entry& entry) {
  static const std::regex CHORD("([A-G][#b]?)(m?)");
  for (const Bar& bar : ReadBars(entry)) {
    chords.emplace_back();
    for (const std::string& sign : bar.signs) {
      std::smatch match;
      if (!std::regex_match(sign, match, CHORD)) bar.line.Fail(fmt::format("'{}' is no chord", sign));
      // The third lies 3 semitones above the root in a minor chord and 4 in a major one.
      chords.back().push_back({PitchClass(match[1]), match[2] == "m" ? 3 : 4});
    }
  }
}

Score::Track Score::ReadTrack(const Entry& entry) const {
  entry.Allow({"instrument", "volume", "pan", "octave", "notes"});
  const bool isDrums = entry["instrument"].Text() == "drums";
  Track track{isDrums,
              isDrums ? 0 : static_cast<int>(entry["instrument"].NumberIn(1, 128)) - 1,
              entry.NumberOr("volume", 0.7, 0, 1),
              entry.NumberOr("pan", 0, -1, 1),
              {}};
  const auto octave = static_cast<int>(entry.NumberOr("octave", 4, 0, 7));
  const std::vector<Bar> bars = ReadBars(entry["notes"]);
  if (barCount % bars.size() != 0) {
    entry["notes"].Fail(fmt::format("{} bars can't be repeated to fill the score's {}", bars.size(), barCount));
  }

  size_t firstSounding = 0;
  for (int number = 0; number < barCount; ++number) {
    const Bar& bar = bars[number % bars.size()];
    const double step = 1.0 / static_cast<double>(bar.signs.size());
    for (size_t slot = 0; slot < bar.signs.size(); ++slot) {
      const std::string& sign = bar.signs[slot];
      const double start = number + step * static_cast<double>(slot);
      // Notes from this index on are still sounding. A new sign or a rest moves it past the older
      // notes, while "-" leaves it, so the loop below stretches them, even over a bar line. "C4 -
      // . E4" gives C4 from 0 to 0.5 and E4 from 0.75 to 1.
      if (sign != "-") firstSounding = track.notes.size();
      if (sign != "-" && sign != ".") {
        // A player leans on the beat.
        const int velocity = slot * BEATS_IN_BAR % bar.signs.size() == 0 ? 108 : 94;
        for (const std::string& name : Split(sign, '+')) {
          for (const int key : ReadKeys(bar.line, name, isDrums, octave, start)) {
            track.notes.push_back({key, velocity, start, start});
          }
        }
      }
      for (size_t i = firstSounding; i < track.notes.size(); ++i) track.notes[i].endBar = start + step;
    }
  }
  return track;
}

std::vector<int> Score::ReadKeys(const Entry& where, const std::string& sign, bool isDrums, int octave,
                                 double bar) const {
  if (isDrums) return {DrumKey(where, sign)};
  static const std::regex NOTE("([A-G][#b]?)([0-8])");
  if (std::smatch match; std::regex_match(sign, match, NOTE)) {
    // MIDI numbers C4 as 60, which is 12 * (4 + 1) + 0.
    return {12 * (std::stoi(match[2]) + 1) + PitchClass(match[1])};
  }
  if (!chords.empty()) {
    const std::vector<Chord>& inBar = chords[static_cast<size_t>(bar) % chords.size()];
    // The small addend guards against rounding: a third of a bar times 3 chords may come out just
    // under 1 and would pick the chord before.
    const Chord chord = inBar[static_cast<size_t>((bar - std::floor(bar)) * static_cast<double>(inBar.size()) + 1e-6)];
    const int floor = 12 * (octave + 1);
    // Roots lie between the E below the track's C and the E flat above it, so that a line doesn't leap about.
    const int root = floor + (chord.root + 20) % 12 - 8;
    const std::map<std::string, int> degrees = {{"1", 0},  {"3", chord.third},       {"5", 7},
                                                {"8", 12}, {"10", 12 + chord.third}, {"12", 19}};
    if (degrees.contains(sign)) return {root + degrees.at(sign)};
    // Puts each chord tone between 3 semitones below the track's C and 8 above, so that chords
    // change with little movement. In octave 4, where C is 60, a C chord gives 60, 64, 67 and a G
    // chord 67, 59, 62.
    const auto voiced = [&](int interval) { return floor - 3 + (chord.root + interval + 15) % 12; };
    if (sign == "x") return {voiced(0), voiced(chord.third), voiced(7)};
  }
  where.Fail(fmt::format("'{}' is no note", sign));
}

Channels Score::Render(const std::filesystem::path& soundFont) const {
  // The order of the fields is the order of sorting. At the same sample, velocity 0, a release,
  // comes before any strike, so a release can't silence a note struck at that moment.
  struct Change {
    size_t sample;
    int velocity, channel, key;
    auto operator<=>(const Change&) const = default;
  };
  const Synth player(soundFont);
  std::vector<Change> changes;
  for (int channel = 0; channel < std::ssize(parts); ++channel) {
    player.Assign(channel, parts[channel]);
    for (const Note& note : parts[channel].notes) {
      const double start = note.startBar * barSeconds;
      // The lower bound keeps a very short note sounding for at least 10 ms once the gap is taken
      // off.
      const double end = std::max(note.endBar * barSeconds - GAP_SECONDS, start + GAP_SECONDS / 2);
      changes.push_back({SampleCount(start), note.velocity, channel, note.key});
      changes.push_back({SampleCount(end), 0, channel, note.key});
    }
  }
  std::sort(changes.begin(), changes.end());

  Channels out(2);
  for (const Change& change : changes) {
    player.RenderUpTo(out, change.sample);
    // A note-on with velocity 0 counts as a note-off.
    fluid_synth_noteon(player.synth.get(), change.channel, change.key, change.velocity);
  }
  player.RenderUpTo(out, SampleCount(seconds() + RING_OUT_SECONDS));
  return out;
}

}  // namespace sv
