#pragma once

#include "engine/ui/widget.h"

namespace sv {

/// The top of a tree of graphics, laid over the whole screen: its world units are screen pixels.
class Canvas : public Widget {
 public:
  /// Fitted before the widgets below it wake.
  static constexpr int ORDER = ENGINE_ORDER - 1;

  /// The nearest one, from the node upwards. May be null.
  static Canvas* Of(const Node& node) { return node.GetComponentInParent<Canvas>(); }
  /// The enabled ones, back to front. Valid until the next call.
  static const std::vector<Canvas*>& InPaintingOrder();
  /// For the engine: follows the screen's size.
  static void FitAll();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The topmost canvas that this one lies in, or itself.
  const Canvas& root() const;
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// Screen pixels to a design pixel.
  float scaleFactor() const { return root().pixelScale; }
  /// To pixels from the bottom left of the screen.
  Affine worldToScreen() const { return {}; }
  Vec2 ScreenToWorld(Vec2 screenPoint) const { return worldToScreen().Inverse().Point(screenPoint); }
  /// Takes on the screen's size now rather than with the next frame.
  void FitToScreen();

 private:
  int _sortingOrder = 0;
  float pixelScale = 1;
  RosterSeat seat;
};

}  // namespace sv
