#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace sv {

/// Decodes the Vorbis stream of an Ogg file. One that is missing or damaged reads as empty.
class VorbisReader {
 public:
  explicit VorbisReader(const std::string& path);
  ~VorbisReader();

  int channels() const { return channelCount; }
  int sampleRate() const { return rate; }
  /// Samples in each channel.
  int64_t length() const { return frameCount; }
  double seconds() const { return static_cast<double>(frameCount) / rate; }

  void Seek(double seconds);
  /// Fills `samples`, channels interleaved, and gives how many it wrote: fewer only at the end.
  size_t Read(std::span<int16_t> samples);

 private:
  std::unique_ptr<OggVorbis_File> file;
  int channelCount = 1;
  int rate = 44100;
  int64_t frameCount = 0;
};

}  // namespace sv
