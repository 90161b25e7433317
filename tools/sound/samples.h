#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace sv {

constexpr int SAMPLE_RATE = 44100;

/// One channel of sound; full scale is -1 to 1.
using Samples = std::vector<float>;
/// One or two channels of equal length.
using Channels = std::vector<Samples>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE)); }

}  // namespace sv
