/*
 * Encodes float channels to Ogg Vorbis in memory. Samples go into the encoder chunk by chunk, and
 * after each chunk `Drain` moves the finished packets into the Ogg stream, whose pages are joined
 * at the end. There must be at least one channel, and all need the length of the first.
 */
#include "sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "baking/ogg_stream.h"

namespace sv {
namespace {

constexpr float QUALITY = 0.5F;
// Fixed rather than random, so that equal sound gives equal bytes.
constexpr int SERIAL_NUMBER = 1;
constexpr size_t CHUNK = 4096;

void WriteHeaders(vorbis_dsp_state& encoder, OggStream& stream) {
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  std::array<ogg_packet, 3> headers;
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) stream.Add(header);
  // Vorbis requires the audio to begin on a fresh page after the three headers.
  stream.Flush();
  vorbis_comment_clear(&comment);
}

void Drain(vorbis_dsp_state& encoder, vorbis_block& block, OggStream& stream) {
  while (vorbis_analysis_blockout(&encoder, &block) == 1) {
    // No packet is taken here, because the bitrate manager hands them out below.
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) stream.Add(packet);
  }
}

}  // namespace

std::string EncodeVorbis(const Channels& channels) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, std::ssize(channels), SAMPLE_RATE, QUALITY) != 0) {
    throw std::runtime_error("the Vorbis encoder could not be set up");
  }
  vorbis_dsp_state encoder;
  vorbis_block block;
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);

  OggStream stream(SERIAL_NUMBER);
  WriteHeaders(encoder, stream);
  for (size_t start = 0; start < channels[0].size(); start += CHUNK) {
    const auto count = static_cast<int>(std::min(CHUNK, channels[0].size() - start));
    // Asked for anew each time, as the library may move its buffer.
    float** buffers = vorbis_analysis_buffer(&encoder, count);
    for (size_t channel = 0; channel < channels.size(); ++channel) {
      std::copy_n(&channels[channel][start], count, buffers[channel]);
    }
    vorbis_analysis_wrote(&encoder, count);
    Drain(encoder, block, stream);
  }
  // Writing 0 samples marks the end, which releases the blocks still held back.
  vorbis_analysis_wrote(&encoder, 0);
  Drain(encoder, block, stream);
  stream.Flush();

  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_info_clear(&info);

  std::string bytes;
  for (const OggPage& page : stream.pages()) bytes += page.bytes;
  return bytes;
}

}  // namespace sv
