/*
 * Synthesises one voice of a recipe and adds it to a mix. The constructor reads and checks the
 * fields; MixInto then renders a separate Strike for each grain of each start. A strike passes
 * through oscillator, saturation, envelope, filters and vowels, and is normalised last. Swept
 * values are looked up by Progress along the sound. All chance comes from one Dice seeded per
 * MixInto call, so adding, dropping or reordering draws changes the sound made from a given seed.
 */
#include "sound/layer.h"

#include <map>
#include <random>

#include "baking/entry.h"
#include "sound/filter.h"
#include "sound/mastering.h"

namespace sv {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double RELEASE_SECONDS = 0.012;
// Room after the envelope's end for the filters to ring out.
constexpr double RINGING_SECONDS = 0.1;
constexpr size_t RETUNE_INTERVAL = 16;

// Twelve semitones double the frequency: 12 gives 2, -12 gives 0.5.
double Ratio(double semitones) { return std::exp2(semitones / 12); }

// For the filters the fallback is an empty sweep, which ApplyFilters takes as no filter.
Sweep ReadHertz(const Entry& entry, const char* key, Sweep fallback = {}) {
  const auto member = entry.Find(key);
  return member ? Sweep{member->Numbers(0.1, 20000)} : fallback;
}

/// Rounds off the jump of a saw or square at phase 0, which would otherwise alias.
double EdgeCorrection(double phase, double step) {
  // At phase 0 the raw saw is -1 and the correction -1, leaving 0; just below phase 1 both are 1,
  // again leaving 0. The two sides of the jump thus meet.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2);
  return 0;
}

double Saw(double phase, double step) {
  // Wraps negative phases too, which frequency modulation can produce.
  phase -= std::floor(phase);
  return 2 * phase - 1 - EdgeCorrection(phase, step);
}

}  // namespace

/// The standard distributions differ between libraries; the generator's own output does not.
class Layer::Dice {
 public:
  explicit Dice(uint64_t seed) : generator(seed) {}
  // The top 53 bits, as many as a double holds exactly, scaled to lie from 0 up to but not
  // including 1.
  double Unit() { return static_cast<double>(generator() >> 11) * 0x1p-53; }
  double Signed() { return 2 * Unit() - 1; }

 private:
  std::mt19937_64 generator;
};

Layer::Layer(const Entry& entry, double clipSeconds, bool clipLoops) {
  static const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                    {"saw", Wave::Saw},     {"square", Wave::Square},
                                                    {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};
  entry.Allow({"wave",   "at",    "steps", "scatter", "length", "pitch",   "partials", "vibrato",  "fm", "gain",
               "attack", "decay", "level", "tremolo", "drive",  "lowpass", "bandpass", "highpass", "q",  "vowels"});
  const auto found = WAVES.find(entry["wave"].Text());
  if (found == WAVES.end()) entry["wave"].Fail("the wave is one of sine, triangle, saw, square, noise, crackle");
  wave = found->second;

  if (const auto at = entry.Find("at")) starts = at->Numbers(0, clipSeconds - 0.005);
  if (const auto list = entry.Find("steps")) steps = list->Numbers(-48, 48);
  if (const auto list = entry.Find("partials")) partials = list->Numbers(0.1, 64);
  if (const auto list = entry.Find("level")) level = {list->Numbers(0, 1)};
  gain = entry.NumberOr("gain", 1, 0, 10);
  attack = entry.NumberOr("attack", 0.002, 0.0001, 60);
  // 0, when the field is absent, stands for no decay.
  decay = entry.NumberOr("decay", 0, 0.001, 60);
  drive = entry.NumberOr("drive", 0, 0, 50);
  // Needs `starts`, `attack` and `decay` read first. An attack of 0.002 and a decay of 0.3 give
  // 0.302 s; without decay the sound lasts from the first start to the clip's end.
  length = SampleCount(entry.NumberOr("length", decay > 0 ? attack + decay : clipSeconds - starts[0], 0.001, 60));
  isDrone = clipLoops && length == SampleCount(clipSeconds) && decay == 0;

  pitch = ReadHertz(entry, "pitch", pitch);
  lowpass = ReadHertz(entry, "lowpass");
  bandpass = ReadHertz(entry, "bandpass");
  highpass = ReadHertz(entry, "highpass");
  q = entry.NumberOr("q", 0.8, 0.1, 50);
  ReadModulation(entry);
  if (const auto vowels = entry.Find("vowels")) ReadVowels(*vowels);
}

// A block that is absent leaves its defaults, which have no effect: an empty rate makes Wobble
// return zeros, and a depth or index of 0 changes nothing.
void Layer::ReadModulation(const Entry& entry) {
  if (const auto vibrato = entry.Find("vibrato")) {
    vibrato->Allow({"rate", "semitones"});
    vibratoRate = {(*vibrato)["rate"].Numbers(0.1, 500)};
    vibratoSemitones = (*vibrato)["semitones"].NumberIn(0, 36);
  }
  if (const auto tremolo = entry.Find("tremolo")) {
    tremolo->Allow({"rate", "depth"});
    tremoloRate = {(*tremolo)["rate"].Numbers(0.1, 500)};
    tremoloDepth = (*tremolo)["depth"].NumberIn(0, 1);
  }
  if (const auto fm = entry.Find("fm")) {
    fm->Allow({"ratio", "index"});
    fmRatio = (*fm)["ratio"].NumberIn(0.01, 32);
    fmIndex = {(*fm)["index"].Numbers(0, 50)};
  }
  if (const auto scatter = entry.Find("scatter")) {
    scatter->Allow({"count", "seconds", "semitones"});
    scatterCount = static_cast<int>((*scatter)["count"].NumberIn(1, 500));
    scatterSeconds = (*scatter)["seconds"].NumberIn(0, 60);
    scatterSemitones = scatter->NumberOr("semitones", 0, 0, 36);
  }
}

void Layer::ReadVowels(const Entry& entry) {
  static const std::map<char, std::array<double, 3>> FORMANTS = {
      {'a', {730, 1090, 2440}}, {'e', {530, 1840, 2480}}, {'i', {290, 2200, 3000}}, {'o', {520, 840, 2410}},
      {'u', {310, 800, 2240}},  {'r', {470, 1300, 1650}}, {'m', {240, 1100, 2100}}};
  for (const char vowel : entry.Text()) {
    if (!FORMANTS.contains(vowel)) entry.Fail("vowels are spelt with a, e, i, o, u, r and m");
    // Each letter adds one point to all three sweeps, so "ai" glides the first formant from 730 to
    // 290 Hz.
    for (size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(FORMANTS.at(vowel)[i]);
  }
}

void Layer::MixInto(Samples& mix, uint64_t seed) const {
  Dice dice(seed);
  for (size_t strike = 0; strike < starts.size(); ++strike) {
    // Grain 0 has lateness 0 and lands on the start itself at full gain. Later grains approach
    // lateness 1, where the gain is down to 0.3.
    for (int grain = 0; grain < scatterCount; ++grain) {
      // Scattered grains thin out and fade, as debris does.
      const double lateness = std::pow((grain + dice.Unit() * (grain > 0)) / scatterCount, 1.4);
      // Steps repeat when there are more starts than steps: with two steps, the third start uses
      // the first again.
      const double ratio = Ratio(steps[strike % steps.size()] + dice.Signed() * scatterSemitones);
      AddInto(mix, Strike(ratio, dice), SampleCount(starts[strike] + lateness * scatterSeconds),
              gain * (1 - 0.7 * lateness));
    }
  }
}

Samples Layer::Strike(double ratio, Dice& dice) const {
  Samples samples = Oscillate(ratio, dice);
  // Saturating before the envelope keeps the distortion even while the sound fades.
  if (drive > 0) Saturate(samples, drive);
  Shape(samples);
  // Appends silence, which the filters below fill with their ringing.
  samples.resize(length + SampleCount(RINGING_SECONDS));
  ApplyFilters(samples, ratio);
  if (!formants[0].empty()) ApplyVowels(samples);
  // So that `gain` means the same however much the filters took away.
  NormalisePeak(samples);
  return samples;
}

double Layer::Progress(size_t index) const {
  // A drone wraps, so its tail reads the sweeps from their beginning; any other layer goes past 1
  // there.
  return static_cast<double>(isDrone ? index % length : index) / static_cast<double>(length);
}

std::vector<double> Layer::Phases(const std::vector<double>& hertz) const {
  // A running sum in cycles, so a changing pitch never makes the phase jump. The extra last entry
  // is the total.
  std::vector<double> phases(length + 1);
  for (size_t i = 0; i < length; ++i) phases[i + 1] = phases[i] + hertz[i] / SAMPLE_RATE;
  // A total of 110.3 cycles is scaled by 110 / 110.3, so the loop's end meets its start. The floor
  // of 1 keeps a very slow wobble from being rounded to a standstill.
  if (isDrone) {
    // Detuned by a hair, to a whole number of cycles in the loop.
    const double stretch = std::max(1.0, std::round(phases.back())) / phases.back();
    for (double& phase : phases) phase *= stretch;
  }
  return phases;
}

std::vector<double> Layer::Wobble(const Sweep& rate) const {
  std::vector<double> values(length);
  if (rate.empty()) return values;
  for (size_t i = 0; i < length; ++i) values[i] = rate.Geometric(Progress(i));
  // Going through Phases makes vibrato and tremolo close up in a drone as well.
  values = Phases(values);
  for (double& value : values) value = std::sin(TURN * value);
  return values;
}

Samples Layer::Oscillate(double ratio, Dice& dice) const {
  const auto sampleAt = [&](double phase, double step) {
    switch (wave) {
      case Wave::Sine: return std::sin(TURN * phase);
      // The quarter shift makes it rise from 0 at phase 0 to 1 at 0.25, in step with the sine.
      case Wave::Triangle: return 4 * std::abs(phase - 0.25 - std::floor(phase - 0.25) - 0.5) - 1;
      case Wave::Saw: return Saw(phase, step);
      // Two saws half a cycle apart: at phase 0.2, -0.6 - 0.4 = -1; at 0.7, 0.4 + 0.6 = 1.
      case Wave::Square: return Saw(phase, step) - Saw(phase + 0.5, step);
      case Wave::Noise: return dice.Signed();
      // Here the pitch is a density: 20 Hz means about 20 clicks a second.
      case Wave::Crackle: return dice.Unit() < step ? dice.Signed() : 0.0;
    }
    return 0.0;
  };

  Samples samples(length);
  // Holds the vibrato for now; the loop turns it into hertz in place.
  std::vector<double> base = Wobble(vibratoRate);
  for (size_t i = 0; i < length; ++i)
    base[i] = pitch.Geometric(Progress(i)) * ratio * Ratio(base[i] * vibratoSemitones);
  for (size_t rank = 0; rank < partials.size(); ++rank) {
    std::vector<double> hertz = base;
    for (double& value : hertz) value *= partials[rank];
    const std::vector<double> phases = Phases(hertz);
    // Makes the modulator close up too: 100 cycles at ratio 1.503 would be 150.3, so the ratio
    // becomes 1.5.
    const double fmCycles = isDrone ? std::round(phases.back() * fmRatio) / phases.back() : fmRatio;
    for (size_t i = 0; i < length; ++i) {
      const double step = hertz[i] / SAMPLE_RATE;
      // Partials this near half the sample rate would alias. It also keeps the two ranges in
      // EdgeCorrection from overlapping.
      if (step >= 0.45) continue;
      const double index = fmIndex.Linear(Progress(i));
      // The index is in radians, the phase in cycles, hence the division.
      const double bend = index > 0 ? index * std::sin(TURN * phases[i] * fmCycles) / TURN : 0;
      // Weighted by place in the list, not by frequency: the third partial gets a third.
      samples[i] += static_cast<float>(sampleAt(phases[i] + bend, step) / static_cast<double>(rank + 1));
    }
  }
  return samples;
}

void Layer::Shape(Samples& samples) const {
  const std::vector<double> tremolo = Wobble(tremoloRate);
  const double end = static_cast<double>(length) / SAMPLE_RATE;
  for (size_t i = 0; i < length; ++i) {
    const double time = static_cast<double>(i) / SAMPLE_RATE;
    // Tremolo only takes away: at depth 0.5 the factor runs between 0.5 and 1.
    double amount = level.Linear(Progress(i)) * (1 - tremoloDepth * (1 - tremolo[i]) / 2);
    // A drone gets no fades, which would be heard as a gap at each turn of the loop.
    if (!isDrone) amount *= std::min(1.0, time / attack) * std::min(1.0, (end - time) / RELEASE_SECONDS);
    // Falls to a hundredth after `decay` seconds, and so to a tenth halfway.
    if (decay > 0 && time > attack) amount *= std::pow(0.01, (time - attack) / decay);
    samples[i] *= static_cast<float>(amount);
  }
}

void Layer::ApplyFilters(Samples& samples, double ratio) const {
  const auto apply = [&](Filter::Pass pass, const Sweep& hertz) {
    if (hertz.empty()) return;
    Filter filter(pass);
    for (size_t i = 0; i < samples.size(); ++i) {
      // The cutoff moves with the strike's pitch, so transposed strikes keep their colour.
      if (i % RETUNE_INTERVAL == 0) filter.Tune(hertz.Geometric(Progress(i)) * ratio, q);
      samples[i] = filter.Process(samples[i]);
    }
  };
  apply(Filter::Pass::Low, lowpass);
  apply(Filter::Pass::Band, bandpass);
  apply(Filter::Pass::High, highpass);
}

void Layer::ApplyVowels(Samples& samples) const {
  constexpr std::array<float, 3> STRENGTHS = {1, -0.8F, 0.5F};
  constexpr std::array<double, 3> SHARPNESS = {5, 8, 11};
  // The three bands run side by side on the same input, so they are summed apart from it.
  Samples voiced(samples.size());
  for (size_t formant = 0; formant < formants.size(); ++formant) {
    Filter filter(Filter::Pass::Band);
    for (size_t i = 0; i < samples.size(); ++i) {
      // No `ratio` here: formants stay put whatever the pitch, as a voice's do.
      if (i % RETUNE_INTERVAL == 0) filter.Tune(formants[formant].Geometric(Progress(i)), SHARPNESS[formant]);
      voiced[i] += filter.Process(samples[i]) * STRENGTHS[formant];
    }
  }
  samples = std::move(voiced);
}

}  // namespace sv
