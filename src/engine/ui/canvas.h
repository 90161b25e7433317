#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace sv {

class Camera;

enum class CanvasMode {
  /// Covers the screen, over all that cameras draw. World units on it are screen pixels.
  Overlay,
  /// Covers its camera's view, and is drawn and sorted by that camera alone. World units on it are the camera's.
  Camera,
  /// Lies in the world wherever its node is. At `scale: 0.02` its art is as large as the world's.
  World,
};

/// The top of a tree of graphics. Canvases are sorted like any renderer, by `sortingLayer` and `order`.
///
/// One that lies within another takes that one's mode, but is painted and hit by its own order and outside any `Clip`.
/// Particles and other world renderers below a canvas are painted at their place in its tree; they need `scale: 50`.
class Canvas : public Renderer {
 public:
  /// Fitted before the widgets below it wake.
  static constexpr int ORDER = ENGINE_ORDER - 1;

  /// The nearest one, from the node upwards. May be null.
  static Canvas* Of(const Node& node) { return node.GetComponentInParent<Canvas>(); }
  /// The enabled ones, back to front. Valid until the next call.
  static const std::vector<Canvas*>& InPaintingOrder();
  /// For the engine: follows the screen and the cameras.
  static void FitAll();

  Canvas() : Renderer(Role::Host, SortingLayer::UI) {}

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;
  bool isOverlay() const override { return mode() != CanvasMode::World && !camera(); }

  RectTransform& rectTransform() const { return RectTransform::Ensure(node()); }
  /// The topmost canvas that this one lies in, or itself.
  const Canvas& root() const;

  CanvasMode mode() const { return root()._mode; }
  void SetMode(CanvasMode mode);
  /// The one it was given, or else the main camera. Null for an overlay; without any camera, `Camera` mode is one too.
  Camera* camera() const;
  void SetCamera(Camera* camera);

  /// Screen pixels to a design pixel; 1 in the world.
  float scaleFactor() const { return root().pixelScale; }
  /// To pixels from the bottom left of the screen.
  Affine worldToScreen() const;
  Vec2 WorldToScreen(Vec2 worldPoint) const { return worldToScreen().Point(worldPoint); }
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return worldToScreen().Inverse().Point(screenPoint); }
  /// Takes on the screen's size and the camera's place now rather than at the end of the frame.
  void FitToScreen();

 private:
  CanvasMode _mode = CanvasMode::Overlay;
  Ref<Camera> _camera;
  float pixelScale = 1;
  /// As of the last fit, so that the canvas stays on screen for the hit test when its camera has moved on since.
  Affine fittedView;
  RosterSeat liveSeat;
};

}  // namespace sv
