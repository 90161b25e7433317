#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct th_dec_ctx;

namespace sv {

/// The pictures of an Ogg Theora file, in any order. One that is missing or damaged has no frames.
class TheoraReader {
 public:
  explicit TheoraReader(const std::string& path);
  TheoraReader(const TheoraReader&) = delete;
  ~TheoraReader();

  int width() const { return pictureWidth; }
  int height() const { return pictureHeight; }
  int frameCount() const { return static_cast<int>(frames.size()); }
  double frameRate() const { return rate; }

  /// Writes `width() * height()` opaque RGBA pixels, top row first. Skipped frames cost little.
  void Decode(int frame, std::span<uint8_t> rgba);

 private:
  using Packet = std::vector<unsigned char>;

  void ReadHeaders();
  void DecodeUpTo(int frame);

  std::vector<Packet> frames;
  th_dec_ctx* decoder = nullptr;
  int lastDecoded = -1;
  int pictureLeft = 0;
  int pictureTop = 0;
  int pictureWidth = 0;
  int pictureHeight = 0;
  double rate = 1;
};

}  // namespace sv
