#pragma once

#include "engine/ui/widget.h"

namespace sv {

enum class ClipShape {
  /// The upright rectangle around the node's.
  Rectangle,
  /// The outline of the node's graphic, which is not shown itself. Costs more draw calls.
  Mask,
  /// The same, with the graphic shown behind the children.
  VisibleMask,
};

/// Cuts off the node's children. Whatever the shape, fingers miss them outside the node's rectangle.
class Clip : public Widget {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { rectTransform().parts.clip = this; }
  void OnDisable() override { rectTransform().parts.clip = nullptr; }

  ClipShape shape() const { return _shape; }

 private:
  ClipShape _shape = ClipShape::Rectangle;
};

}  // namespace sv
