/*
 * Reads the Theora packets of an Ogg file into memory and decodes pictures from them on demand
 * into RGBA. The constructor gathers the packets, feeds the three headers to the decoder and drops
 * them, so that `frames` is indexed by picture. A picture can build on those before it, back to a
 * key frame, so `Decode` first has `DecodeUpTo` bring the decoder there and then converts its
 * planes.
 */
#include "engine/render/video/theora_reader.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace sv {
namespace {

constexpr int READ_BYTES = 1 << 16;
constexpr int HEADER_COUNT = 3;
constexpr std::string_view SIGNATURE = "\x80theora";

bool StartsTheora(const ogg_page& page) {
  return ogg_page_bos(&page) &&
         std::string_view(reinterpret_cast<char*>(page.body), page.body_len).starts_with(SIGNATURE);
}

std::vector<std::vector<unsigned char>> ReadPackets(const std::string& path) {
  std::vector<std::vector<unsigned char>> packets;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::optional<ogg_stream_state> stream;
  // A last, short read ends the loop, but only after its bytes are handed over. A file that does
  // not open gives no packets.
  for (std::ifstream file(path, std::ios::binary); file;) {
    file.read(ogg_sync_buffer(&sync, READ_BYTES), READ_BYTES);
    ogg_sync_wrote(&sync, file.gcount());
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
      if (!stream && StartsTheora(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
      // The stream itself turns away the pages of the sound.
      if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
      for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;) {
        // Copied, because libogg reuses the packet's memory as further pages come in.
        packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    }
  }
  if (stream) ogg_stream_clear(&*stream);
  ogg_sync_clear(&sync);
  return packets;
}

ogg_packet AsOggPacket(std::vector<unsigned char>& bytes, bool isFirst = false) {
  // The packet points into `bytes`, which must outlive it. A granule position of -1 means unknown.
  return {.packet = bytes.data(), .bytes = std::ssize(bytes), .b_o_s = isFirst, .granulepos = -1};
}

uint8_t ToByte(int fixedPoint) { return static_cast<uint8_t>(std::clamp(fixedPoint >> 8, 0, 255)); }

}  // namespace

TheoraReader::TheoraReader(const std::string& path) : frames(ReadPackets(path)) {
  if (frameCount() > HEADER_COUNT) ReadHeaders();
  // Without a decoder all packets go, which leaves no frames.
  frames.erase(frames.begin(), decoder ? frames.begin() + HEADER_COUNT : frames.end());
}

TheoraReader::~TheoraReader() { th_decode_free(decoder); }

void TheoraReader::ReadHeaders() {
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_info_init(&info);
  th_comment_init(&comment);
  bool isValid = true;
  for (int i = 0; isValid && i < HEADER_COUNT; ++i) {
    ogg_packet packet = AsOggPacket(frames[i], i == 0);
    isValid = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
  }
  // `Decode` halves both coordinates to find the colour, which fits 4:2:0 alone.
  if (isValid && info.pixel_fmt == TH_PF_420) {
    decoder = th_decode_alloc(&info, setup);
    pictureLeft = static_cast<int>(info.pic_x);
    pictureTop = static_cast<int>(info.pic_y);
    pictureWidth = static_cast<int>(info.pic_width);
    pictureHeight = static_cast<int>(info.pic_height);
    rate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
  }
  th_setup_free(setup);
  th_comment_clear(&comment);
}

void TheoraReader::DecodeUpTo(int frame) {
  // Back to the nearest key frame, or to where the decoder stands if that is nearer.
  int first = frame;
  // With frame 10 decoded, a request for 12 steps back to 11, unless 12 is itself a key frame. A
  // request for 5 steps back to the nearest key frame, or to 0.
  for (; first > 0 && first != lastDecoded + 1; --first) {
    ogg_packet packet = AsOggPacket(frames[first]);
    if (th_packet_iskeyframe(&packet) == 1) break;
  }
  for (int next = first; next <= frame; ++next) {
    const ogg_packet packet = AsOggPacket(frames[next]);
    th_decode_packetin(decoder, &packet, nullptr);
  }
  lastDecoded = frame;
}

void TheoraReader::Decode(int frame, std::span<uint8_t> rgba) {
  // Asking for the same frame again only converts the planes that the decoder still holds.
  if (frame != lastDecoded) DecodeUpTo(frame);
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(decoder, planes);
  // Rows are written without gaps, so `rgba` must hold four bytes for each pixel of the picture.
  uint8_t* out = rgba.data();
  for (ptrdiff_t y = pictureTop; y < pictureTop + pictureHeight; ++y) {
    const uint8_t* lumaRow = planes[0].data + y * planes[0].stride;
    // Two by two pixels share one colour sample: row 5 reads colour row 2.
    const uint8_t* blueRow = planes[1].data + y / 2 * planes[1].stride;
    const uint8_t* redRow = planes[2].data + y / 2 * planes[2].stride;
    for (int x = pictureLeft, end = pictureLeft + pictureWidth; x < end; ++x) {
      // Fixed point with 8 bits of fraction, where adding 128 rounds. Without colour, a luma of 16
      // gives 128, which becomes 0, and 235 gives 65390, which becomes 255.
      const int luma = 298 * (lumaRow[x] - 16) + 128;
      const int blue = blueRow[x / 2] - 128;
      const int red = redRow[x / 2] - 128;
      *out++ = ToByte(luma + 409 * red);
      *out++ = ToByte(luma - 100 * blue - 208 * red);
      *out++ = ToByte(luma + 516 * blue);
      *out++ = 255;
    }
  }
}

}  // namespace sv
