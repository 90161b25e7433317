/*
 * Decodes the baked sound files and checks their samples. Every file in the audio folder must have
 * a peak that is loud enough yet clear of the 16-bit limit, and the named loops must still sound
 * at their end and join up with their start. Both tests look at the first channel only.
 */
#include <filesystem>

#include "engine/audio/vorbis_reader.h"
#include "support/engine_test.h"

namespace sv {
namespace {

std::vector<int16_t> FirstChannel(const std::string& file) {
  VorbisReader reader(file);
  std::vector<int16_t> samples(reader.length() * reader.channels());
  reader.Read(samples);
  // Packs the channel into the front of the same buffer. The read index is never behind the write
  // index, so no sample is overwritten before it is read: in stereo, sample 3 comes from index 6.
  for (int64_t i = 0; i < reader.length(); ++i) samples[i] = samples[i * reader.channels()];
  samples.resize(reader.length());
  return samples;
}

TEST(BakedSounds, AreAudibleAndNeverClip) {
  for (const auto& entry : std::filesystem::directory_iterator(Content::folder() + "/audio")) {
    if (!entry.is_regular_file()) continue;
    int peak = 0;
    // Held as int, so that the absolute value of -32768 fits.
    for (const int sample : FirstChannel(entry.path())) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 4000) << entry.path();
    EXPECT_LT(peak, 31000) << entry.path();
  }
}

TEST(BakedSounds, LoopsHaveNoClickOrGapAtTheSeam) {
  for (const char* name : {"menu_music", "engine_accel", "engine_idle", "bh_hum", "phase_saber_hum"}) {
    const std::vector<int16_t> samples = FirstChannel(fmt::format("{}/audio/{}.ogg", Content::folder(), name));
    // Stops the test for a short clip, for which the unsigned size() - 1000 below could wrap
    // round.
    ASSERT_GT(samples.size(), 10000) << name;
    int loudestAtEnd = 0;
    for (size_t i = samples.size() - 1000; i < samples.size(); ++i)
      loudestAtEnd = std::max<int>(loudestAtEnd, samples[i]);
    EXPECT_GT(loudestAtEnd, 500) << name;
    // A loop goes from its last sample straight to its first, so a large step between the two
    // would be heard as a click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 800) << name;
  }
}

}  // namespace
}  // namespace sv
