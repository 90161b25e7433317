#pragma once

#include "engine/render/effects/ribbon.h"

namespace sv {

/// A line through given points: a beam, a bolt, a speed line, the course on the map.
class LineRenderer : public Ribbon {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  /// Local to the node, unless `worldSpace` is set.
  const std::vector<Vec2>& points() const { return _points; }
  void SetPoints(std::span<const Vec2> points) { _points.assign(points.begin(), points.end()); }
  void SetEnds(Vec2 start, Vec2 end) { _points = {start, end}; }
  void SetWorldSpace(bool isWorldSpace) { _worldSpace = isWorldSpace; }

 private:
  std::vector<Vec2> _points;
  bool _worldSpace = false;

  std::vector<Vec2> path;
};

}  // namespace sv
