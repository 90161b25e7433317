#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Camera;
class Canvas;
class Label;
class RectTransform;

/// Marks a level object for an arrow at the edge of the run's display, while it lies ahead out of view.
class EdgeIndicator : public Component {
 public:
  enum class Type { None, Cannon, MagnetZombie, Chest, Cargo };

  void Describe(Fields& fields) override;

  Type type = Type::Cannon;
  /// World units within which the arrow shows.
  float showDistance = 60;
};

/// One arrow at the edge of the display that points to its target, with the distance to it. Once its target has
/// come into view, or fallen behind, it goes for good.
class EdgeScreenUI : public Component {
 public:
  static constexpr float DISABLE_X_DISTANCE = 10;
  static constexpr float MIN_SCALE = 0.4f;
  static constexpr float MAX_SCALE_DISTANCE_PROPORTION = 0.5f;

  void Describe(Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

  /// The viewport corners of the area the arrows keep to, shared by all of them.
  void Setup(const EdgeIndicator& indicatable, const std::array<Vec2, 4>& viewportBounds);
  /// 0.8 at the show distance, up to 1 from five sixths of it inwards.
  static float ScaleAt(float distance, float showDistance);

 private:
  void Place(Vec2 towards, float distance, Vec2 edgePoint);

  Ref<Node> target;
  float showDistance = 60;
  Ref<Label> distanceText;
  Ref<Node> violator;
  Ref<Node> arrow;
  Ref<Camera> _camera;
  Ref<Canvas> _canvas;
  std::array<Vec2, 4> _viewportBounds{};
  bool _isHidden = true;
};

/// Makes an arrow for each marked object of the level, inside its own rectangle, once the level has spawned.
class EdgeIndicatorInitializer : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void Initialize();

 private:
  Ref<Node> TemplateFor(EdgeIndicator::Type type) const;

  Ref<Node> _cannonIndicator;
  Ref<Node> _magnetZombieIndicator;
  Ref<Node> _chestIndicator;
  Ref<Node> _cargoIndicator;
  std::vector<Ref<EdgeScreenUI>> _indicators;
};

}  // namespace sv
