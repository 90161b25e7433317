#pragma once

#include <array>
#include <cstdint>

#include "sound/samples.h"
#include "sound/sweep.h"

namespace sv {

class Entry;

/// One synthesised voice of a recipe: a wave, an envelope, filters, and the moments at which it sounds.
/// docs/sound.md lists the fields.
class Layer {
 public:
  Layer(const Entry& entry, double clipSeconds, bool clipLoops);

  /// Adds the layer to `mix`, which grows to hold its tail.
  void MixInto(Samples& mix, uint64_t seed) const;

 private:
  enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };
  class Dice;

  void ReadModulation(const Entry& entry);
  void ReadVowels(const Entry& entry);

  Samples Strike(double ratio, Dice& dice) const;
  Samples Oscillate(double ratio, Dice& dice) const;
  std::vector<double> Phases(const std::vector<double>& hertz) const;
  std::vector<double> Wobble(const Sweep& rate) const;
  void Shape(Samples& samples) const;
  void ApplyFilters(Samples& samples, double ratio) const;
  void ApplyVowels(Samples& samples) const;
  double Progress(size_t index) const;

  Wave wave;
  std::vector<double> starts{0};
  std::vector<double> steps{0};
  size_t length;
  /// Fills a whole loop, and so has no beginning or end.
  bool isDrone;

  Sweep pitch{{440}};
  std::vector<double> partials{1};
  Sweep vibratoRate;
  double vibratoSemitones = 0;
  double fmRatio = 1;
  Sweep fmIndex{{0}};

  double gain;
  double attack;
  double decay;
  double drive;
  Sweep level{{1}};
  Sweep tremoloRate;
  double tremoloDepth = 0;

  Sweep lowpass, bandpass, highpass;
  double q;
  std::array<Sweep, 3> formants;

  int scatterCount = 1;
  double scatterSeconds = 0;
  double scatterSemitones = 0;
};

}  // namespace sv
