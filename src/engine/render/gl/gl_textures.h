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
