#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sound/samples.h"

namespace sv {

class Entry;

/// The played part of a recipe: tracks of notes for General MIDI instruments. docs/sound.md gives the notation.
class Score {
 public:
  struct Note {
    int key;
    int velocity;
    double startBar;
    double endBar;
  };
  struct Track {
    bool isDrums;
    int instrument;
    double volume;
    double pan;
    std::vector<Note> notes;
  };

  /// Reads the recipe's `tempo`, `chords` and `tracks`.
  explicit Score(const Entry& recipe);

  double seconds() const { return barCount * barSeconds; }
  const std::vector<Track>& tracks() const { return parts; }

  /// Two channels, running past `seconds()` while the last notes ring out.
  Channels Render(const std::filesystem::path& soundFont) const;

 private:
  struct Chord {
    int root;
    int third;
  };

  void ReadChords(const Entry& entry);
  Track ReadTrack(const Entry& entry) const;
  std::vector<int> ReadKeys(const Entry& where, const std::string& sign, bool isDrums, int octave, double bar) const;

  double barSeconds;
  int barCount = 0;
  std::vector<std::vector<Chord>> chords;
  std::vector<Track> parts;
};

}  // namespace sv
