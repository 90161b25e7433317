#pragma once

#include <optional>

#include "engine/base/rect.h"

namespace sv {

class Node;

/// What the player can see and touch. Positions are pixels from the bottom left of the screen.
class HitTest {
 public:
  /// The node of the topmost graphic that stops a finger there; null when the finger would reach the world.
  static Node* TopmostAt(Vec2 screenPoint);

  /// What the screen and the clips leave of a node's rectangle. Nothing when that is empty, or when the node is
  /// inactive, faded out by its groups or on no canvas. What may be painted over it is not considered.
  static std::optional<Rect> VisibleBounds(const Node& node);
  /// A point of the node at which a finger reaches the control that it is or belongs to (as a button's label does), or
  /// without one, the node itself; the centre, where that will do. Nothing when the node is hidden or covered.
  static std::optional<Vec2> FindTapPoint(const Node& node);
  /// Whether the node itself answers to presses or clicks, is not locked, and can be reached now.
  static bool IsTappable(const Node& node);
};

}  // namespace sv
