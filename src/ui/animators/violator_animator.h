#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Bobs a badge up and down around where it rests.
class ViolatorAnimator : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _moveDistance = 20;
  /// One way.
  float _moveDuration = 0.5f;
  /// Known from the first frame.
  std::optional<Vec2> _initialAnchoredPosition;
};

}  // namespace sv
