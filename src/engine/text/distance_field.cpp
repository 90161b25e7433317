/*
 * Turns a closed outline into a picture of distances, one byte per pixel. For each edge the grid
 * keeps the smallest squared distance to nearby pixels and the places where the edge crosses a
 * row. Encode then adds up the crossings from left to right; a winding number other than zero
 * means inside and decides the sign. The order of the edges does not matter.
 */
#include "engine/text/distance_field.h"

#include "engine/base/rect.h"

namespace sv {
namespace {

/// Per pixel, rows from the bottom; pixel (x, y) has its centre at (x, y).
struct Grid {
  int width;
  int height;
  std::vector<float> squaredDistance;
  /// How the winding number changes on entering the pixel from the left.
  std::vector<int8_t> windingStep;
};

// An edge matters only within the spread, so each visits just the pixels around it.
void MeasureDistances(Grid& grid, Vec2 from, Vec2 to, int spread) {
  const Vec2 along = to - from;
  // The dot product with this gives the place along the edge, 0 at `from` and 1 at `to`. The lower
  // bound keeps an edge without length from dividing by zero.
  const Vec2 projection = along / std::max(SqrLength(along), 1e-12f);
  const Rect reach = Rect{from, from}.Including(to).Expanded(static_cast<float>(spread));
  const int left = std::max(CeilToInt(reach.min.x), 0), right = std::min(FloorToInt(reach.max.x), grid.width - 1);
  const int bottom = std::max(CeilToInt(reach.min.y), 0), top = std::min(FloorToInt(reach.max.y), grid.height - 1);
  for (int y = bottom; y <= top; ++y) {
    float* row = &grid.squaredDistance[y * grid.width];
    for (int x = left; x <= right; ++x) {
      const Vec2 offset = Vec2(x, y) - from;
      row[x] = std::min(row[x], SqrLength(offset - along * Clamp01(Dot(offset, projection))));
    }
  }
}

// The row at the upper end is left out, so a corner shared by two edges counts once: edges from 1
// to 3 and from 3 to 5 mark rows 1, 2 and 3, 4. A level edge marks none.
void MarkCrossings(Grid& grid, Vec2 from, Vec2 to) {
  const int end = CeilToInt(std::max(from.y, to.y));
  for (int y = CeilToInt(std::min(from.y, to.y)); y < end; ++y) {
    const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, static_cast<float>(y)));
    grid.windingStep[y * grid.width + CeilToInt(x)] += to.y > from.y ? 1 : -1;
  }
}

std::vector<uint8_t> Encode(const Grid& grid, int spread) {
  std::vector<uint8_t> pixels;
  pixels.reserve(grid.squaredDistance.size());
  // With a spread of 8 a pixel of distance is 15.9375 levels: 2 pixels inside give 159, and the
  // full 8 give 255 inside and 0 outside.
  const float levelsPerPixel = 127.5f / static_cast<float>(spread);
  for (int y = grid.height - 1; y >= 0; --y) {
    int winding = 0;
    for (int i = y * grid.width; i < (y + 1) * grid.width; ++i) {
      winding += grid.windingStep[i];
      const float levels = std::sqrt(grid.squaredDistance[i]) * levelsPerPixel;
      pixels.push_back(static_cast<uint8_t>(128 + (winding != 0 ? levels : -levels)));
    }
  }
  return pixels;
}

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline, int spread) {
  if (outline.empty()) return {};
  Rect bounds{outline[0].from, outline[0].from};
  for (const OutlineEdge& edge : outline) bounds = bounds.Including(edge.from).Including(edge.to);
  // The extra pixel puts the outermost centres beyond the spread, so the border is 0 all round.
  bounds = bounds.Expanded(static_cast<float>(spread) + 1);

  const int width = CeilToInt(bounds.width()), height = CeilToInt(bounds.height());
  // Distances start at the spread, which caps them and keeps Encode within a byte.
  Grid grid{width, height, std::vector<float>(width * height, static_cast<float>(spread * spread)),
            std::vector<int8_t>(width * height)};
  const Vec2 firstCentre = bounds.min + 0.5f;
  for (const OutlineEdge& edge : outline) {
    MeasureDistances(grid, edge.from - firstCentre, edge.to - firstCentre, spread);
    MarkCrossings(grid, edge.from - firstCentre, edge.to - firstCentre);
  }
  return {bounds.min, width, height, Encode(grid, spread)};
}

}  // namespace sv
