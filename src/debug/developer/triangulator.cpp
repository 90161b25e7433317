#include "debug/developer/triangulator.h"

#include <algorithm>
#include <limits>

namespace sv {
namespace {

/// Metres apart within which two points are one, as the ends of a circle worked out from its angles are.
constexpr float SAME_POINT = 1e-4f;

}  // namespace

float Triangulator::Area() const {
  const auto n = static_cast<int>(m_points.size());
  float area = 0;
  for (int previous = n - 1, i = 0; i < n; previous = i++) {
    area += m_points[previous].x * m_points[i].y - m_points[i].x * m_points[previous].y;
  }
  return area * 0.5f;
}

std::vector<int> Triangulator::Triangulate() const {
  std::vector<int> indices;
  const auto n = static_cast<int>(m_points.size());
  if (n < 3) return indices;

  const bool isCounterClockwise = Area() > 0;
  std::vector<int> remaining;
  // Left in, a repeated point would lie on a corner of each ear beside it, so inside it, and none could be cut.
  for (int k = 0; k < n; ++k) {
    const int i = isCounterClockwise ? k : n - 1 - k;
    const int before = isCounterClockwise ? (i + n - 1) % n : (i + 1) % n;
    if (Distance(m_points[i], m_points[before]) > SAME_POINT) remaining.push_back(i);
  }

  auto nv = static_cast<int>(remaining.size());
  int tries = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    // Every corner has been tried since the last ear: the outline crosses itself.
    if (tries-- <= 0) return indices;
    const int u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    const int w = v + 1 < nv ? v + 1 : 0;
    if (!Snip(u, v, w, remaining)) continue;
    indices.insert(indices.end(), {remaining[u], remaining[v], remaining[w]});
    remaining.erase(remaining.begin() + v);
    --nv;
    tries = 2 * nv;
  }
  std::ranges::reverse(indices);
  return indices;
}

bool Triangulator::Snip(int u, int v, int w, const std::vector<int>& remaining) const {
  const Vec2 a = m_points[remaining[u]];
  const Vec2 b = m_points[remaining[v]];
  const Vec2 c = m_points[remaining[w]];
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= std::numeric_limits<float>::denorm_min()) return false;
  for (int p = 0; p < static_cast<int>(remaining.size()); ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(a, b, c, m_points[remaining[p]])) return false;
  }
  return true;
}

// On an edge counts as inside.
bool Triangulator::InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  const auto cross = [](Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  return cross(b, c, p) >= 0 && cross(c, a, p) >= 0 && cross(a, b, p) >= 0;
}

}  // namespace sv
