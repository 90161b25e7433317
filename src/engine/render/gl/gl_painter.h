#pragma once

#include <memory>

namespace sv {

class DrawList;

/// Paints draw lists with OpenGL ES 3. The same context must be current for its whole life, and the framebuffer needs
/// a stencil of 8 bits. It only reads the lists, so painting or not makes no difference to the game.
class GlPainter {
 public:
  /// Throws when the driver refuses the shaders. A painter that `warmsUpWhenAsked` prepares the driver for what is to
  /// come when the game says that nothing can be seen (see `Rendering::RequestWarmUp`).
  explicit GlPainter(bool warmsUpWhenAsked = true);
  ~GlPainter();

  /// Fills the bound framebuffer, which measures `width` by `height` pixels, with the list's picture.
  void Paint(const DrawList& list, int width, int height);

 private:
  struct Resources;

  void PaintBatches(const DrawList& list, int width, int height);

  std::unique_ptr<Resources> gl;
  bool warmsUp;
};

}  // namespace sv
