// Draws the menu icon at one size: scarvale-icon SVG OUT.png PIXELS
//
// The picture is scaled to fill a square of PIXELS a side. The exit status is 1 when the SVG cannot be read or drawn,
// or the PNG cannot be written, 2 for a wrong command line.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool Draw(const char* source, const char* out, int pixels) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(rsvg_handle_new_from_file(source, &error), g_object_unref);
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle square = {0, 0, double(pixels), double(pixels)};
  if (!svg || !rsvg_handle_render_document(svg.get(), cairo.get(), &square, &error)) {
    std::fprintf(stderr, "%s: %s\n", source, error ? error->message : "cannot be drawn");
    g_clear_error(&error);
    return false;
  }
  if (cairo_surface_write_to_png(surface.get(), out) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: cannot be written\n", out);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int pixels = argc == 4 ? std::atoi(argv[3]) : 0;
  if (pixels <= 0) {
    std::fprintf(stderr, "usage: scarvale-icon SVG OUT.png PIXELS\n");
    return 2;
  }
  return Draw(argv[1], argv[2], pixels) ? 0 : 1;
}
