#pragma once

#include "engine/ui/rect_transform.h"

namespace sv {

/// A component that works on its node's rectangle. A node without a `RectTransform` gets one that fills its parent.
class Widget : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  void OnCreate() override { rectTransform(); }

  RectTransform& rectTransform() const { return RectTransform::Ensure(node()); }
};

}  // namespace sv
