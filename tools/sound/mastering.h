#pragma once

#include "sound/samples.h"

namespace sv {

/// No sample of a finished clip exceeds this. The room above it is for the overshoot of lossy coding.
constexpr float PEAK_CEILING = 0.75F;
/// The loudness that all clips share, in decibels below full scale.
constexpr double SHARED_LOUDNESS = -17;

/// Adds `part` from sample `offset` on; `mix` grows as needed.
void AddInto(Samples& mix, const Samples& part, size_t offset, double gain);
void NormalisePeak(Samples& samples);
/// Overdrive, to a peak of 1: barely heard at an `amount` of 1, harsh at 10.
void Saturate(Samples& samples, double amount);
/// Adds a hall's echo, lengthening the sound by its tail.
void AddReverb(Samples& samples, double amount);
/// Removes the offset and the rumble below hearing, which only use up headroom.
void RemoveSubsonics(Samples& samples);
/// Cuts to `length`. What rings past the end of a loop is heard at its start; any other sound fades out.
void FitLength(Samples& samples, size_t length, bool loops);

/// The level of the loudest fifth of a second in decibels, with the bass counting less, as it does to the ear.
double MeasureLoudness(const Channels& channels);
/// Brings the sound to `decibels`, rounding off the peaks that would then pass `PEAK_CEILING`.
void NormaliseLoudness(Channels& channels, double decibels);

}  // namespace sv
