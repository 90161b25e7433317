#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Follows a node and stays upright.
class DontRotate : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  Ref<Node> follow;
  /// In world space.
  Vec2 offset{0};
};

}  // namespace sv
