#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

// What a component implements to hear of fingers and the mouse. An event goes to the enabled handlers of the nearest
// node that has any, from the graphic that was hit upwards. A release is told as: up, click, drop, end of drag, exit.
namespace sv {

class Node;

/// One finger. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};
  /// Movement since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// The node of the topmost graphic under the finger now.
  Ref<Node> hit;
  /// The node whose `DragHandler`s get this finger's drag.
  Ref<Node> dragged;
  /// From the beginning of a drag to its end.
  bool isDragging = false;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the finger is lifted, and also when another node takes it over for a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  /// The finger came down and was lifted on this node, and dragged no other in between.
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Unlike the others, told on every node from the graphic upwards. Only a finger that is down hovers.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// A drag begins once the finger has left a small circle around its press.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In each frame in which the finger moved, the first included.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// A finger came down that may become a drag of this node.
  virtual void OnDragPossible(const PointerEvent&) {}
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  /// A drag ended over this node.
  virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  /// `delta` is in notches of the mouse wheel.
  virtual void OnWheel(const PointerEvent&) = 0;
};

}  // namespace sv
