#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sv {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// An SVG sprite, rasterised once for each size at which it is seen. May be drawn from several threads.
class Picture {
 public:
  /// Throws when the text is no SVG with a size. Its colours are multiplied by `tint`, 0xRRGGBB.
  Picture(const std::string& svg, uint32_t tint);

  /// Draws with the pivot at the canvas's origin, and `copies` - 1 more to the right of that.
  void Draw(cairo_t* canvas, double alpha, int copies) const;

 private:
  cairo_surface_t* Raster(double density) const;

  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
  uint32_t tint;
  double width = 0;
  double height = 0;
  double pivotX = 0;
  double pivotY = 0;
  mutable std::mutex mutex;
  mutable std::map<int, Surface> rasters;
};

}  // namespace sv
