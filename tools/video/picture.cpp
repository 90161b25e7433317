/*
 * Draws an SVG at any scale from cached, tinted rasters. `Draw` reads the scale from the canvas,
 * and `Raster` renders a fitting size the first time and reuses it later. The cache and the SVG
 * handle are shared between threads under a mutex, while every draw wraps the finished pixels in a
 * surface of its own.
 */
#include "video/picture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <stdexcept>

namespace sv {
namespace {

constexpr std::string_view PIVOT_ATTRIBUTE = "data-pivot=\"";
constexpr double SIZES_PER_DOUBLING = 2;
constexpr double MAX_RASTER_SIDE = 4096;

void Tint(cairo_surface_t* surface, uint32_t color) {
  cairo_surface_flush(surface);
  auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  const size_t count =
      cairo_image_surface_get_stride(surface) / sizeof(uint32_t) * cairo_image_surface_get_height(surface);
  for (uint32_t& pixel : std::span(pixels, count)) {
    // Multiplies one colour channel, with 255 as 1, so white changes nothing. Alpha stays, and as
    // a channel can only shrink, the colours remain valid for cairo's premultiplied format.
    const auto multiplied = [&](int shift) { return (pixel >> shift & 0xff) * (color >> shift & 0xff) / 255 << shift; };
    pixel = (pixel & 0xff000000) | multiplied(16) | multiplied(8) | multiplied(0);
  }
}

}  // namespace

Picture::Picture(const std::string& svg, uint32_t tint) : tint(tint) {
  handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
  if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width * height <= 0) {
    throw std::runtime_error("not an SVG with a width and a height");
  }
  // The pivot is the centre unless the SVG's text holds the attribute with two numbers, in the
  // picture's own units.
  pivotX = width / 2;
  pivotY = height / 2;
  if (const size_t found = svg.find(PIVOT_ATTRIBUTE); found != std::string::npos) {
    std::istringstream(svg.substr(found + PIVOT_ATTRIBUTE.size())) >> pivotX >> pivotY;
  }
}

cairo_surface_t* Picture::Raster(double density) const {
  density = std::clamp(density, 0.05, MAX_RASTER_SIDE / std::max(width, height));
  // Sizes are half a doubling apart and rounded up: a density of 1.2 gives size 1, a scale of
  // about 1.41. Few rasters thus serve many scales, and drawing mostly shrinks them a little.
  const auto size = static_cast<int>(std::ceil(std::log2(density) * SIZES_PER_DOUBLING));
  // Held during rendering too, so that two threads can't render the same size or use the handle at
  // once.
  const std::scoped_lock lock(mutex);
  if (!rasters.contains(size)) {
    const double scale = std::exp2(size / SIZES_PER_DOUBLING);
    const RsvgRectangle viewport{0, 0, width, height};
    const double columns = std::ceil(width * scale);
    const double rows = std::ceil(height * scale);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(columns), static_cast<int>(rows)),
                    cairo_surface_destroy);
    const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
    // Stretched to whole pixels, or tiles would show a seam.
    cairo_scale(canvas.get(), columns / width, rows / height);
    rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr);
    Tint(surface.get(), tint);
    rasters.emplace(size, std::move(surface));
  }
  // Nothing here removes a raster, so the pointer outlasts the lock.
  return rasters.at(size).get();
}

void Picture::Draw(cairo_t* canvas, double alpha, int copies) const {
  cairo_matrix_t matrix;
  cairo_get_matrix(canvas, &matrix);
  // The lengths of the transformed unit vectors give the scale along each axis whatever the
  // rotation; the larger one decides.
  cairo_surface_t* raster = Raster(std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy)));
  const int columns = cairo_image_surface_get_width(raster);
  const int rows = cairo_image_surface_get_height(raster);
  // Threads may share pixels, but not a surface.
  const Surface view(cairo_image_surface_create_for_data(cairo_image_surface_get_data(raster), CAIRO_FORMAT_ARGB32,
                                                         columns, rows, cairo_image_surface_get_stride(raster)),
                     cairo_surface_destroy);
  cairo_save(canvas);
  // Puts the pivot at the canvas's origin. It precedes the scaling because it is in picture units,
  // whereas what follows counts raster pixels.
  cairo_translate(canvas, -pivotX, -pivotY);
  cairo_scale(canvas, width / columns, height / rows);
  cairo_set_source_surface(canvas, view.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  if (copies > 1) {
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_REPEAT);
    // The top and bottom rows would blend with each other.
    cairo_rectangle(canvas, 0, 1, columns * copies, rows - 2);
    cairo_clip(canvas);
  }
  // A repeating pattern has no edge, so the clip above is what ends the row of copies.
  cairo_paint_with_alpha(canvas, alpha);
  cairo_restore(canvas);
}

}  // namespace sv
