#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace sv {

class DrawList;

/// Paints draw lists into memory, with a GL context of its own that needs no window or display.
/// Making one takes a moment, so keep it between pictures.
class OffscreenPainter {
 public:
  /// Throws when the machine has no OpenGL ES 3, not even in software. Screenshots are too few to be worth warming
  /// the driver for, unless it `warmsUpWhenAsked` as a window's painter does.
  explicit OffscreenPainter(bool warmsUpWhenAsked = false);
  ~OffscreenPainter();

  /// The picture at the list's screen size. `Paint(list).SavePng(file)` is a screenshot.
  Bitmap Paint(const DrawList& list);

 private:
  struct Resources;

  std::unique_ptr<Resources> gl;
};

}  // namespace sv
