#pragma once

namespace sv {

/// An off-screen colour buffer with a stencil, in the current GL context.
class GlFramebuffer {
 public:
  GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  /// Makes it what GL draws to and reads from. A change of size loses the picture.
  void Bind(int width, int height);

 private:
  unsigned framebuffer = 0;
  unsigned color = 0;
  unsigned stencil = 0;
  int currentWidth = 0;
  int currentHeight = 0;
};

}  // namespace sv
