/*
 * Turns the text of one SVG file into pixels and the measures that packing needs. Render parses
 * the text with librsvg, reads the size and the data- attributes of the root element into the
 * entry, and then draws at the pixel size worked out from them. The steps depend on that order,
 * since the drawing takes its size from the entry. Helpers throw plain messages, and Render puts
 * the file's name in front.
 */
#include "svg_sprite.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace sv {
namespace {

// Pixels for each unit of SVG length: a picture 100 wide becomes 150 pixels.
constexpr float DEFAULT_DENSITY = 1.5f;

/// The attributes of the root element. The library keeps those that it does not know to itself.
class RootElement {
 public:
  // Keeps a view from "<svg" up to the next ">", so the text must outlive this object. Without an
  // <svg> element the tag stays empty and every attribute counts as absent.
  explicit RootElement(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start != svg.npos) tag = svg.substr(start, svg.find('>', start) - start);
  }

  // The value runs from its opening quote to the next quote of the same kind, so single and double
  // quotes both work.
  std::optional<std::string> Text(std::string_view name) const {
    const size_t at = tag.find(fmt::format("{}=", name));
    if (at == tag.npos) return std::nullopt;
    const std::string_view quoted = tag.substr(at + name.size() + 1);
    return std::string(quoted.substr(1, quoted.find(quoted.front(), 1) - 1));
  }

  /// Leaves the numbers as they are when the attribute is absent.
  template <class... Floats>
  void Read(std::string_view name, Floats&... numbers) const {
    const std::optional<std::string> text = Text(name);
    if (!text) return;
    std::istringstream in(*text);
    std::string rest;
    // Reading must succeed for each number and leave nothing over. For two numbers "4 8" passes,
    // while "4", "4,8" and "4 8 2" throw.
    if (!(in >> ... >> numbers) || in >> rest) {
      throw std::runtime_error(fmt::format("{} takes {} number(s), not \"{}\"", name, sizeof...(numbers), *text));
    }
  }

 private:
  std::string_view tag;
};

[[noreturn]] void Throw(GError* error) {
  // The message is copied first, because clearing the error frees it.
  std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

/// Even, so that the half-size copy lines up.
int PixelsFor(float length, float density) {
  // Rounds half the size up and doubles it, with 2 pixels as the least. At density 1.5 a length of
  // 33 gives 49.5, half of that is 24.75, rounded up 25, so 50 pixels.
  const float pixels = std::max(1.0f, std::ceil(length * density / 2)) * 2;
  if (pixels > SvgSprite::MAX_PIXELS) {
    throw std::runtime_error(fmt::format("would be {} pixels across, over the limit of {}: lower data-density", pixels,
                                         SvgSprite::MAX_PIXELS));
  }
  return static_cast<int>(pixels);
}

Bitmap Rasterize(RsvgHandle* svg, const AtlasIndex::Entry& entry) {
  Bitmap picture(entry.pixelWidth, entry.pixelHeight);
  // Cairo draws straight into the picture's own memory, in rows of width * 4 bytes with no
  // padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.pixels[0].data(), CAIRO_FORMAT_ARGB32,
                                                                 picture.width, picture.height, picture.width * 4);
  cairo_t* cairo = cairo_create(surface);
  // Each axis has its own scale because each was rounded up by itself: 33 by 20 at density 1.5
  // becomes 50 by 30, a scale of about 1.515 across and 1.5 down.
  cairo_scale(cairo, picture.width / double{entry.width}, picture.height / double{entry.height});
  const RsvgRectangle viewport{0, 0, entry.width, entry.height};
  GError* error = nullptr;
  const bool isDrawn = rsvg_handle_render_document(svg, cairo, &viewport, &error);
  // Released before the check, so that a failed drawing frees them too.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!isDrawn) Throw(error);
  // Cairo's bytes come blue first.
  for (Bitmap::Pixel& pixel : picture.pixels) std::swap(pixel[0], pixel[2]);
  return picture;
}

void ReadMeasures(RsvgHandle* svg, const RootElement& root, AtlasIndex::Entry& entry) {
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height) || width <= 0 || height <= 0) {
    throw std::runtime_error("the <svg> element needs a width and a height");
  }
  entry.width = static_cast<float>(width);
  entry.height = static_cast<float>(height);
  // The centre is the pivot unless data-pivot replaces it.
  entry.pivotX = entry.width / 2;
  entry.pivotY = entry.height / 2;
  root.Read("data-pivot", entry.pivotX, entry.pivotY);

  // Borders are in SVG units, like the width and height. In a picture 40 wide, a left of 25 and a
  // right of 20 add up to 45 and are refused.
  root.Read("data-border", entry.left, entry.top, entry.right, entry.bottom);
  if (std::min({entry.left, entry.top, entry.right, entry.bottom}) < 0 || entry.left + entry.right > entry.width ||
      entry.top + entry.bottom > entry.height) {
    throw std::runtime_error("data-border does not fit inside the picture");
  }

  float density = DEFAULT_DENSITY;
  root.Read("data-density", density);
  // Without this check, a density of 0 would quietly give a picture of 2 by 2 pixels.
  if (density <= 0) throw std::runtime_error("data-density must be above 0");
  entry.pixelWidth = PixelsFor(entry.width, density);
  entry.pixelHeight = PixelsFor(entry.height, density);
}

}  // namespace

void SvgSprite::Render() try {
  // The name includes its folders, so a capital letter in a folder's name fails as well.
  if (entry.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") != std::string::npos) {
    throw std::runtime_error("art is named in lower snake_case");
  }
  GError* error = nullptr;
  // The pointer gives the handle back on every way out, including the throws below.
  const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
  if (!svg) Throw(error);

  const RootElement root(text);
  ReadMeasures(svg.get(), root, entry);
  // Without the attribute the sprite tiles on neither axis. The spelling is exact: "yx" is
  // refused.
  if (const std::optional<std::string> axes = root.Text("data-tile")) {
    tilesX = axes == "x" || axes == "xy";
    tilesY = axes == "y" || axes == "xy";
    if (!tilesX && !tilesY) throw std::runtime_error(fmt::format("data-tile is x, y or xy, not \"{}\"", *axes));
  }
  picture = Rasterize(svg.get(), entry);
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

}  // namespace sv
