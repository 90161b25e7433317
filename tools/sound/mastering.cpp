/*
 * Shapes raw sample buffers into finished clips by mixing, overdrive, reverb, filtering, trimming
 * and levelling. The buffers are changed in place. Reverb and the subsonic filter lengthen them,
 * so `FitLength` has to come afterwards to fold or cut the tails. Loudness is measured over all
 * channels together, so levelling keeps the balance between them.
 */
#include "sound/mastering.h"

#include "sound/filter.h"

namespace sv {
namespace {

constexpr double REVERB_SECONDS = 1.2;
constexpr double FADE_SECONDS = 0.06;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.2;
constexpr float KNEE = 0.45F;

Samples HighPassed(Samples samples, double hertz, double q) {
  Filter filter(Filter::Pass::High);
  filter.Tune(hertz, q);
  for (float& sample : samples) sample = filter.Process(sample);
  return samples;
}

// Up to the knee a sample passes unchanged; beyond it, tanh squeezes the excess into the 0.3 left
// below the ceiling. A sample of 1.05 has an excess of 0.6 and becomes 0.45 + 0.3 * tanh(2), about
// 0.74.
float Limit(float sample) {
  const float excess = std::abs(sample) - KNEE;
  if (excess <= 0) return sample;
  constexpr float ROOM = PEAK_CEILING - KNEE;
  return std::copysign(KNEE + ROOM * std::tanh(excess / ROOM), sample);
}

/// A damped feedback delay: one wall of the hall.
void AddEchoes(Samples& wet, const Samples& dry, size_t delay) {
  // The gain of one pass, chosen so that every delay fades to a thousandth in `REVERB_SECONDS`:
  // 1031 samples last 23 ms and get about 0.87.
  const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / SAMPLE_RATE / REVERB_SECONDS));
  Samples line(delay);
  float damped = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    wet[i] += slot;
    // A low-pass inside the loop, so that high tones die away sooner than low ones.
    damped += (slot - damped) * 0.6F;
    slot = dry[i] + damped * feedback;
  }
}

// An all-pass filter: it smears the separate echoes into a dense tail without favouring any
// frequency.
void Diffuse(Samples& samples, size_t delay) {
  Samples line(delay);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = samples[i] + delayed * 0.6F;
    samples[i] = delayed - line[i % delay] * 0.6F;
  }
}

}  // namespace

void AddInto(Samples& mix, const Samples& part, size_t offset, double gain) {
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * static_cast<float>(gain);
}

void NormalisePeak(Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak == 0) return;
  for (float& sample : samples) sample /= peak;
}

void Saturate(Samples& samples, double amount) {
  NormalisePeak(samples);
  // Dividing by tanh(amount) brings the peak back to 1, so `amount` must not be 0.
  for (float& sample : samples) sample = static_cast<float>(std::tanh(sample * amount) / std::tanh(amount));
}

void AddReverb(Samples& samples, double amount) {
  samples.resize(samples.size() + SampleCount(REVERB_SECONDS));
  Samples wet(samples.size());
  for (const size_t delay : {1031, 1213, 1427, 1609, 1811, 2003}) AddEchoes(wet, samples, delay);
  for (const size_t delay : {521, 347, 113}) Diffuse(wet, delay);
  AddInto(samples, wet, 0, amount / 4);
}

void RemoveSubsonics(Samples& samples) {
  samples.resize(samples.size() + SampleCount(0.2));
  samples = HighPassed(std::move(samples), 28, 0.7);
}

void FitLength(Samples& samples, size_t length, bool loops) {
  if (loops) {
    // The modulo lets a tail longer than the loop wrap round several times.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  }
  samples.resize(length);
  if (loops) return;
  const size_t fade = std::min(SampleCount(FADE_SECONDS), length / 4);
  for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

double MeasureLoudness(const Channels& channels) {
  std::vector<double> energy(channels[0].size());
  for (const Samples& channel : channels) {
    const Samples body = HighPassed(channel, 70, 0.5);
    const Samples presence = HighPassed(channel, 1500, 0.7);
    for (size_t i = 0; i < energy.size(); ++i) energy[i] += body[i] * body[i] + 1.5 * presence[i] * presence[i];
  }
  const size_t window = SampleCount(LOUDNESS_WINDOW_SECONDS);
  double sum = 0;
  double loudest = 1e-12;
  for (size_t i = 0; i < energy.size(); ++i) {
    // A running sum over the window. A sound shorter than the window is still divided by its full
    // length, so it measures quieter.
    sum += energy[i] - (i >= window ? energy[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return 10 * std::log10(loudest / static_cast<double>(window * channels.size()));
}

void NormaliseLoudness(Channels& channels, double decibels) {
  // Each round limits the untouched source with the whole gain so far; limiting the previous
  // result again would pile up distortion.
  const Channels source = channels;
  double gain = 1;
  // Limiting takes some loudness away again, which the later rounds make up.
  for (int round = 0; round < 3; ++round) {
    gain *= std::pow(10, (decibels - MeasureLoudness(channels)) / 20);
    for (size_t channel = 0; channel < source.size(); ++channel) {
      std::ranges::transform(source[channel], channels[channel].begin(),
                             [gain](float sample) { return Limit(static_cast<float>(sample * gain)); });
    }
  }
}

}  // namespace sv
