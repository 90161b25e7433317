/*
 * Reads an Ogg Vorbis file through libvorbisfile as interleaved 16-bit samples. If opening fails,
 * `file` is null and the defaults remain, so the length is 0 and `Read` gives nothing.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace sv {

VorbisReader::VorbisReader(const std::string& path) : file(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(path.c_str(), file.get()) != 0) {
    // Keeps the destructor from clearing a file that never opened.
    file.reset();
    return;
  }
  const vorbis_info& info = *ov_info(file.get(), 0);
  channelCount = info.channels;
  rate = static_cast<int>(info.rate);
  // The total is negative on an error, which counts as empty.
  frameCount = std::max<int64_t>(ov_pcm_total(file.get(), 0), 0);
}

VorbisReader::~VorbisReader() {
  if (file) ov_clear(file.get());
}

void VorbisReader::Seek(double seconds) {
  if (file) ov_time_seek(file.get(), seconds);
}

size_t VorbisReader::Read(std::span<int16_t> samples) {
  size_t count = 0;
  // One `ov_read` may return far less than asked, so it repeats until the span is full; 0 is the
  // end and a negative result an error.
  while (file && count < samples.size()) {
    const std::span<int16_t> rest = samples.subspan(count);
    const long bytes = ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               std::endian::native == std::endian::big, sizeof(int16_t), true, nullptr);
    if (bytes <= 0) break;
    count += bytes / sizeof(int16_t);
  }
  return count;
}

}  // namespace sv
