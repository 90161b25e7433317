#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sv {

/// A picture in memory: RGBA, top row first.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  /// Transparent.
  Bitmap(int width = 0, int height = 0) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  /// Logs why and gives nothing when the file is missing, is no PNG, or is larger than a texture can be.
  static std::optional<Bitmap> LoadPng(const std::string& file);
  /// Throws when the file cannot be written.
  void SavePng(const std::string& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace sv
