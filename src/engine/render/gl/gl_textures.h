#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace sv {

class Texture;

/// The current GL context's copies of the textures in use.
class GlTextures {
 public:
  /// How a draw shows a texture.
  enum class Sampling {
    /// Never below half its size: the half-size copy is left out, which nearly halves the cost of a pixel on a
    /// software driver.
    Whole,
    /// At any size, from the half-size copy where it is shown at less than about half its size.
    MayShrink,
    /// Everywhere so far below half its size that only the half-size copy is sampled.
    Shrunk,
  };

  /// What a copy of an atlas page holds. Other textures have no half-size copy.
  enum class Levels { Both, FullOnly, HalfOnly };

  /// Beyond this many texels a pixel the shaders sample the half-size copy alone: their bias picks it past 2^1.1,
  /// and the rest leaves room for the driver's rounding.
  static constexpr float SHRUNK_TEXELS_PER_PIXEL = 2.3f;

  GlTextures() = default;
  GlTextures(const GlTextures&) = delete;
  ~GlTextures();

  /// Binds to the active unit, uploading first if the texture is new or has changed. The copy of an atlas page holds
  /// only the sizes that its draws sample: its full size, its half-size copy (a fifth of the memory of both), or both.
  void Bind(const std::shared_ptr<const Texture>& texture, Sampling sampling);
  /// Frees the copies of textures that are gone or have not been painted for a while, such as the last level's theme,
  /// and the size of a page that its draws have not sampled for a while.
  void EndFrame();
  /// For the next few frames, frees a copy as soon as it goes unpainted for a moment: the scene is about to change
  /// behind a cover.
  void ForgetTheLastScene();
  /// The textures that have a copy now.
  std::vector<std::shared_ptr<const Texture>> inUse() const;

  /// Binds to the active unit a texture of a few pixels, whose contents are undefined, that a driver takes for a copy
  /// of `like` that holds `levels`, sampled so: of the same format, levels and wrapping, with sides that are powers of
  /// two where its are.
  static unsigned BindStandIn(const Texture& like, Levels levels, Sampling sampling);
  /// Every way in which a copy of the texture may be held and sampled.
  static std::vector<std::pair<Levels, Sampling>> FormsOf(const Texture& texture);
  static void Delete(unsigned name);

 private:
  struct Copy {
    std::weak_ptr<const Texture> source;
    unsigned name = 0;
    uint32_t revision = 0;
    int idleFrames = 0;
    Levels levels = Levels::Both;
    bool isFullSampled = false;
    bool isHalfSampled = false;
    int framesWithoutFull = 0;
    int framesWithoutHalf = 0;
    bool hasGivenUpASize = false;
    /// Once a size it gave up was needed again: taking a page back costs a frame an upload.
    bool keepsBoth = false;
  };

  static void Make(Copy& copy, const Texture& texture, Levels levels);

  std::vector<Copy> copies;
  int framesOfQuickForgetting = 0;
};

}  // namespace sv
