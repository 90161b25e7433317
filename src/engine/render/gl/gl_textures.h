#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sv {

class Texture;

/// The current GL context's copies of the textures in use.
class GlTextures {
 public:
  GlTextures() = default;
  GlTextures(const GlTextures&) = delete;
  ~GlTextures();

  /// Binds to the active unit, uploading first if the texture is new or has changed. Without `mayShrink` the
  /// half-size copy is left out, which nearly halves the cost of a pixel on a software driver.
  void Bind(const std::shared_ptr<const Texture>& texture, bool mayShrink);
  /// Frees the copies of textures that are gone or have not been painted for a while, such as the last level's theme.
  void EndFrame();
  /// The textures that have a copy now.
  std::vector<std::shared_ptr<const Texture>> inUse() const;

  /// Binds to the active unit a texture of a few pixels, whose contents are undefined, that a driver takes for one
  /// like `like`: of the same format, levels and wrapping, with sides that are powers of two where its are.
  static unsigned BindStandIn(const Texture& like);
  /// Whether the bound texture may be sampled from its half-size copy.
  static void SetFilter(bool mayShrink);
  static void Delete(unsigned name);

 private:
  struct Copy {
    std::weak_ptr<const Texture> source;
    unsigned name = 0;
    uint32_t revision = 0;
    int idleFrames = 0;
  };

  std::vector<Copy> copies;
};

}  // namespace sv
