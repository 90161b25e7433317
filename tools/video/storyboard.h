#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "video/keyframes.h"
#include "video/picture.h"

namespace sv {

/// A short film: a tree of keyframed sprites. docs/sound.md lists the fields.
class Storyboard {
 public:
  static constexpr int FRAME_RATE = 30;

  /// Throws "file:line: message" on the first mistake.
  Storyboard(const std::filesystem::path& file, std::filesystem::path artFolder,
             const std::filesystem::path& soundFolder);

  int width() const { return pixels[0]; }
  int height() const { return pixels[1]; }
  int frameCount() const { return frames; }
  /// An Ogg Vorbis file's bytes; empty for a silent film.
  const std::string& sound() const { return soundtrack; }
  /// Covers the storyboard, its sprites and its sound.
  uint64_t hash() const { return sourceHash; }

  Surface DrawFrame(int frame) const;

 private:
  struct Actor {
    Keyframes x, y, angle, scale, scaleX, scaleY, alpha;
    const Picture* picture = nullptr;
    std::optional<uint32_t> fill{};
    int copies = 1;
    double from = 0;
    double until = 0;
    double cycle = 0;
    std::vector<Actor> children{};
  };

  std::vector<Actor> ReadActors(const Entry& list);
  Actor ReadActor(const Entry& entry);
  const Picture& LoadPicture(const Entry& name, uint32_t tint);
  std::string ReadSource(const Entry& name, const std::filesystem::path& file);
  static void Draw(cairo_t* canvas, const Actor& actor, double seconds, double alpha);

  std::filesystem::path artFolder;
  std::array<int, 2> pixels{};
  double resolution;
  int frames;
  std::string soundtrack;
  uint64_t sourceHash;
  std::map<std::pair<std::string, uint32_t>, Picture> pictures;
  std::vector<Actor> actors;
};

}  // namespace sv
