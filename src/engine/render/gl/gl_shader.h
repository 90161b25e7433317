#pragma once

#include "engine/base/math.h"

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

  /// Throws with the driver's message when it does not compile.
  explicit GlShader(Kind kind);
  GlShader(const GlShader&) = delete;
  ~GlShader();

  void Use(Vec2 screenSize) const;

 private:
  unsigned program = 0;
  int screenSizeLocation = -1;
};

}  // namespace sv
