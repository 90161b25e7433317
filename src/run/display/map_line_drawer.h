#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class Camera;
class LineRenderer;

/// A small drawing of the level's course on the display, with the start, the checkpoints' flags and the finish, and
/// markers for the boulder, a race's rival and the avalanche. The travelled part takes the level's map colour and
/// what the avalanche has covered its own colour. It builds itself only through `Initialize`, once the level and the
/// boulder are there; until then, and without map points, it does nothing.
class MapLineDrawer : public Component {
 public:
  static constexpr float LINE_ALPHA = 0.4f;
  /// Where a marker goes when its x is on no stretch of the course: far out of view.
  static constexpr float OFF_THE_MAP = 100000;

  void Describe(Fields& fields) override;
  /// Follows the run while the game is running.
  void Update() override;

  void Initialize();
  /// Into the map's area; a point beyond the course's box sticks to the area's border.
  Vec2 WorldToLinePoint(Vec2 worldPosition) const;
  /// The course's point at world x, into the map's area; strictly between two points' x, or off the map.
  Vec2 WorldToOnLinePoint(float x) const;

  bool isInitialized = false;
  float alphaMultiplier = 1;
  /// The avalanche's node, to mark and colour its share of the course.
  Ref<Node> _doomwall;
  /// The flags made for the level's checkpoints.
  std::vector<Ref<Node>> checkpoints;
  Event<> EventInitialize;

 private:
  /// The share of the course's length at world x; -1 off the course.
  float FractionAt(float x) const;
  Color Faded(Color color) const { return color.WithAlpha(alphaMultiplier * LINE_ALPHA); }

  Ref<Camera> _camera;
  Ref<LineRenderer> _lineRenderer;
  Vec2 _viewportMin{0}, _viewportMax{1};
  Vec2 _mapOffset{0};
  Ref<Node> _startPoint, _flagPoint, _playerPosition, _enemyPosition, _doomwallPosition;
  Color _doomwallColor = Color::White();

  std::vector<Vec2> _worldPositions;
  std::vector<float> _cumulativeDistances;
  std::vector<Vec2> _mapPositions;
  Color _mapColor = Color::White();
  Vec2 _pointsMin{0}, _pointsMax{0};
  Vec2 _worldMin{0}, _worldMax{0};
  Ref<Node> _boulder, _enemyBoulder;
};

}  // namespace sv
