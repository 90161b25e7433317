#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Follows a node, once everything has moved.
class CopyPosition : public Component {
 public:
  void Describe(Fields& fields) override;
  void LateUpdate() override;

  Ref<Node> follow;
  /// In world space.
  Vec2 offset{0};
};

}  // namespace sv
