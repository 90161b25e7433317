#pragma once

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace sv {

/// Draws the world around its node onto the whole screen, without perspective. Screen points are pixels and viewport
/// points run from 0 to 1, both from the bottom left.
class Camera : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  /// The enabled camera of the lowest depth; null when there is none.
  static Camera* main();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Half the height of the view, in metres. At 6 the art has its design size on the design screen.
  float orthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  float aspect() const;
  /// A camera draws over those of lower depth.
  float depth() const { return _depth; }
  LayerMask cullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  /// Only the main camera's is seen.
  Color background() const { return _background; }

  Affine ScreenToWorldMatrix() const;
  Affine WorldToScreenMatrix() const { return ScreenToWorldMatrix().Inverse(); }
  Vec2 ScreenToWorld(Vec2 point) const { return ScreenToWorldMatrix().Point(point); }
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix().Point(point); }
  Vec2 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
  /// The upright world rectangle around all that it sees.
  Rect VisibleArea() const;

 private:
  float _size = 6;
  float _depth = 0;
  LayerMask _cullingMask = LayerMask::All();
  Color _background = Color::Black();
};

}  // namespace sv
