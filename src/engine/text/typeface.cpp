/*
 * Opens font files and answers questions about them through two libraries that read the same
 * bytes. HarfBuzz maps characters to glyphs and gives advances, offsets and ink bounds, which
 * Shape turns into ems. FreeType supplies the curves, which Outline flattens into edges in pixels.
 * A glyph id from Shape can go straight to Outline, since both index the same file. Shape and
 * BoundsOf write to buffers and a cache inside the typeface, so calls on one typeface must not
 * overlap.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <map>
#include <unordered_map>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace sv {
namespace {

/// Collects an outline as straight edges that stray from its curves by a small fraction of a pixel.
struct Flattener {
  float scale;
  Vec2 pen{0};
  std::vector<OutlineEdge> edges;

  Vec2 ToPixels(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

  // FreeType goes on with the outline as long as its callbacks return 0.
  int LineTo(Vec2 to) {
    edges.push_back({pen, to});
    pen = to;
    return 0;
  }

  // The bend measures how far the control points are from evenly spaced on a line. The error of
  // straight pieces falls with the square of their number, so the square root keeps it under about
  // 0.04 pixels: a bend of 5 gives 10 steps, and a straight curve gives one edge.
  int CubicTo(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = pen;
    const float bend = std::max(Length(a - b * 2.0f + c), Length(b - c * 2.0f + d));
    const int steps = CeilToInt(std::sqrt(bend * 20));
    for (int i = 1; i < steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
      LineTo(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
    // Ending on the given point rather than a computed one keeps rounding from opening a gap
    // before the next edge.
    return LineTo(d);
  }

  // Starts a contour without an edge. FreeType closes each contour with a last line or curve back
  // to its start.
  static int Move(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    self.pen = self.ToPixels(to);
    return 0;
  }
  static int Line(const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    return self.LineTo(self.ToPixels(to));
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    const Vec2 middle = self.ToPixels(control), end = self.ToPixels(to);
    // The same curve as a cubic, whose inner points lie two thirds of the way from each end to the
    // control point: 0, 3, 6 becomes 0, 2, 4, 6.
    return self.CubicTo(Lerp(self.pen, middle, 2.0f / 3), Lerp(end, middle, 2.0f / 3), end);
  }
  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    auto& self = *static_cast<Flattener*>(user);
    return self.CubicTo(self.ToPixels(first), self.ToPixels(second), self.ToPixels(to));
  }
};

}  // namespace

struct Typeface::Handles {
  hb_blob_t* file = nullptr;
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float emsPerUnit = 0;
  std::vector<ShapedGlyph> shaped;
  std::unordered_map<uint32_t, Rect> bounds;
};

// The map builds the typeface in place and its nodes do not move, so the reference stays valid as
// others are opened. A file that failed is kept too and is not tried again.
Typeface& Typeface::Open(const std::string& path) {
  return Global<std::map<std::string, Typeface>>().try_emplace(path, path).first->second;
}

Typeface::Typeface(const std::string& path) : handles(std::make_unique<Handles>()) {
  handles->file = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(handles->file, 0);
  handles->font = hb_font_create(face);
  handles->emsPerUnit = 1 / static_cast<float>(hb_face_get_upem(face));
  // The font holds its own reference to the face, so this gives up just the local one.
  hb_face_destroy(face);

  unsigned length = 0;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file, &length));
  // FreeType reads from these bytes without copying them, so the blob has to live as long as the
  // face.
  if (FT_Init_FreeType(&handles->library) || FT_New_Memory_Face(handles->library, bytes, length, 0, &handles->face)) {
    Log::Error("Cannot read the font {}", path);
  }
}

Typeface::~Typeface() {
  // This also frees the face, and so comes before the blob whose bytes the face uses.
  FT_Done_FreeType(handles->library);
  hb_buffer_destroy(handles->buffer);
  hb_font_destroy(handles->font);
  hb_blob_destroy(handles->file);
}

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles->font, character, &glyph);
}

std::span<const ShapedGlyph> Typeface::Shape(std::u32string_view text, int first, int count, bool isRightToLeft) {
  hb_buffer_t* buffer = handles->buffer;
  hb_buffer_clear_contents(buffer);
  // HarfBuzz sees the whole text but shapes `count` characters from `first`. Clusters therefore
  // count from the start of the text, not from `first`.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), first,
                      count);
  hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Left unset, the language would come from the locale of the process.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Fills in the script from the characters; the direction and language set above are kept.
  hb_buffer_guess_segment_properties(buffer);
  // Letters that need not join stay apart, so that each can be coloured and moved by itself.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  // A feature count of 0 leaves ligatures on for right-to-left text. That text comes out from left
  // to right as seen, so it is reversed into reading order.
  hb_shape(handles->font, buffer, &noLigatures, isRightToLeft ? 0 : 1);
  if (isRightToLeft) hb_buffer_reverse(buffer);

  unsigned length = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float scale = handles->emsPerUnit;
  handles->shaped.clear();
  for (unsigned i = 0; i < length; ++i) {
    handles->shaped.push_back(
        {glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster), static_cast<float>(positions[i].x_advance) * scale,
         Vec2(positions[i].x_offset, positions[i].y_offset) * scale, BoundsOf(glyphs[i].codepoint)});
  }
  return handles->shaped;
}

const Rect& Typeface::BoundsOf(uint32_t glyph) {
  const auto [entry, isNew] = handles->bounds.try_emplace(glyph);
  // A glyph without extents keeps its empty rectangle, which is cached as well. HarfBuzz measures
  // the height downwards as a negative number: a bearing of 700 and a height of -710 at 1000 units
  // per em give -0.01 to 0.7.
  if (hb_glyph_extents_t box; isNew && hb_font_get_glyph_extents(handles->font, glyph, &box)) {
    entry->second = {Vec2(box.x_bearing, box.y_bearing + box.height) * handles->emsPerUnit,
                     Vec2(box.x_bearing + box.width, box.y_bearing) * handles->emsPerUnit};
  }
  return entry->second;
}

std::vector<OutlineEdge> Typeface::Outline(uint32_t glyph, float pixelsPerEm) {
  // Without scaling the points come in font units. At 1000 units per em and 64 pixels per em, 500
  // units become 32 pixels.
  if (!handles->face || FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE)) return {};
  Flattener flattener{.scale = pixelsPerEm * handles->emsPerUnit};
  const FT_Outline_Funcs steps{&Flattener::Move, &Flattener::Line, &Flattener::Conic, &Flattener::Cubic, 0, 0};
  FT_Outline_Decompose(&handles->face->glyph->outline, &steps, &flattener);
  return std::move(flattener.edges);
}

}  // namespace sv
