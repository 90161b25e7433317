#pragma once

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace sv {

/// A program that paints `DrawList` vertices, in the current GL context.
class GlShader {
 public:
  enum class Kind {
    /// One texture, tinted.
    Plain,
    /// Several textures and every effect of a `Paint`.
    Full,
    /// Drops what is less than half opaque, for writing the stencil.
    Mask,
  };

  /// Throws with the driver's message when it does not compile. A shader of fewer `slots` than a batch may fill
  /// samples only the first few; the plain one always has one.
  explicit GlShader(Kind kind, int slots = DrawList::TEXTURES_PER_BATCH);
  GlShader(const GlShader&) = delete;
  ~GlShader();

  void Use(Vec2 screenSize) const;

 private:
  unsigned program = 0;
  int screenSizeLocation = -1;
};

}  // namespace sv
