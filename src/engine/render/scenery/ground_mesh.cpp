#include "engine/render/scenery/ground_mesh.h"

#include "engine/render/effects/ribbon.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace sv {
namespace {

/// How far the straight pieces may stray from the true curve, in metres. Small enough for a fast ball not to hop.
constexpr float TOLERANCE = 0.004f;

/// Nothing for a wall or a repeated point, which the curve does not bend round.
std::optional<float> SlopeAfter(const std::vector<Vec2>& points, size_t index) {
  if (index + 1 >= points.size() || points[index + 1].x <= points[index].x) return std::nullopt;
  const Vec2 step = points[index + 1] - points[index];
  return step.y / step.x;
}

/// The harmonic mean of the slopes on both sides, which is what keeps a cubic from overshooting.
float TangentAt(const std::vector<Vec2>& points, size_t index, float ownSlope) {
  const float before = index > 0 ? SlopeAfter(points, index - 1).value_or(ownSlope) : ownSlope;
  const float after = SlopeAfter(points, index).value_or(ownSlope);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// Adds the points of the curve that lie strictly between a control point and the next.
void AddBend(const std::vector<Vec2>& points, size_t index, std::vector<Vec2>& line) {
  const std::optional<float> slope = SlopeAfter(points, index);
  if (!slope) return;
  const Vec2 from = points[index], to = points[index + 1];
  const float leaving = (TangentAt(points, index, *slope) - *slope) * (to.x - from.x);
  const float arriving = (*slope - TangentAt(points, index + 1, *slope)) * (to.x - from.x);
  const float bend = 2 * std::max(std::abs(2 * leaving - arriving), std::abs(2 * arriving - leaving));
  const int pieces = CeilToInt(std::sqrt(bend / (8 * TOLERANCE)));
  for (int piece = 1; piece < pieces; ++piece) {
    const float t = static_cast<float>(piece) / pieces;
    line.push_back(Lerp(from, to, t) + Vec2(0, t * (1 - t) * Lerp(leaving, arriving, t)));
  }
}

}  // namespace

SV_COMPONENT(GroundMesh);

void GroundMesh::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("points", _points);
  fields("depth", _depth);
  fields("fill", _fill);
  fields("surface", _surface);
  fields("color", _color);
}

void GroundMesh::Validate() {
  if (!std::ranges::is_sorted(_points, {}, [](Vec2 point) { return point.x; })) {
    throw ContentError("the points of a ground must go from left to right");
  }
  if (_fill && !(_fill.texture().repeatsX() && _fill.texture().repeatsY())) {
    throw ContentError("a ground's fill needs data-tile=\"xy\"");
  }
  if (_surface && !_surface.texture().repeatsX()) throw ContentError("a ground's surface needs data-tile=\"x\"");
}

const std::vector<Vec2>& GroundMesh::outline() const {
  if (!line.empty()) return line;
  for (size_t i = 0; i < _points.size(); ++i) {
    if (line.empty() || line.back() != _points[i]) line.push_back(_points[i]);
    AddBend(_points, i, line);
  }
  distances.assign(line.size(), 0);
  for (size_t i = 1; i < line.size(); ++i) distances[i] = distances[i - 1] + Distance(line[i - 1], line[i]);
  mitres.clear();
  for (size_t i = 0; i < line.size(); ++i) mitres.push_back(MitreAt(line, i));
  surfaceStrip.clear();
  return line;
}

void GroundMesh::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  line.clear();
}

void GroundMesh::SetSprites(const Sprite& fill, const Sprite& surface) {
  _fill = fill;
  _surface = surface;
}

void GroundMesh::Draw(DrawList& list) {
  const Rect view = list.VisibleArea(transform().matrix()).Expanded(_surface.bounds().height());
  if (outline().size() < 2 || line.back().x < view.min.x || line.front().x > view.max.x) return;
  const auto firstRightOf = [&](float x) -> size_t {
    return std::ranges::upper_bound(line, x, {}, [](Vec2 point) { return point.x; }) - line.begin();
  };
  const size_t first = std::max<size_t>(firstRightOf(view.min.x), 1) - 1;
  const size_t end = std::min(firstRightOf(view.max.x) + 1, line.size());
  if (_fill) DrawFill(list, first, end, view.min.y);
  if (_surface) DrawSurface(list, first, end);
}

void GroundMesh::DrawFill(DrawList& list, size_t first, size_t end, float viewBottom) {
  // The pattern is pinned to the world, so that it runs on from one stretch into the next.
  const Affine& frame = transform().matrix();
  const Vec2 tile = _fill.bounds().size() * Vec2(1, -1);
  const Vec2 tilesAway = frame.Point(line[first]) / tile;
  const Vec2 wholeTiles(std::floor(tilesAway.x), std::floor(tilesAway.y));
  strip.clear();
  for (size_t i = first; i < end; ++i) {
    const Vec2 bottom(line[i].x, _depth ? line[i].y - *_depth : std::min(line[i].y, viewBottom));
    for (const Vec2& point : {line[i], bottom}) strip.push_back({point, frame.Point(point) / tile - wholeTiles});
  }
  list.AddStrip(_fill.texture(), frame, strip, {.tint = _color});
}

void GroundMesh::DrawSurface(DrawList& list, size_t first, size_t end) {
  // Wherever the view is, the surface at a point of the line is the same, so it is laid along all of it once.
  if (surfaceStrip.empty() || surfaceSprite != _surface) LaySurface();
  list.AddStrip(_surface.texture(), transform().matrix(), std::span(surfaceStrip).subspan(2 * first, 2 * (end - first)),
                {.tint = _color});
}

void GroundMesh::LaySurface() {
  // A whole number of repeats and upright ends let the next stretch take over unseen.
  const Rect tile = _surface.bounds();
  const float repeats = std::max(1.0f, Round(distances.back() / tile.width()));
  surfaceStrip.clear();
  for (size_t i = 0; i < line.size(); ++i) {
    Vec2 up = mitres[i];
    if ((i == 0 || i + 1 == line.size()) && up.y > 0.5f) up = {0, 1 / up.y};
    const float u = distances[i] / distances.back() * repeats;
    surfaceStrip.push_back({line[i] + up * tile.max.y, {u, _surface.uv().max.y}});
    surfaceStrip.push_back({line[i] + up * tile.min.y, {u, _surface.uv().min.y}});
  }
  surfaceSprite = _surface;
}

}  // namespace sv
