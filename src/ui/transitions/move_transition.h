#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "ui/transitions/object_transition.h"

namespace sv {

/// Slides an element in from, and out to, a place given in screens from where it rests: (0, -1) is one screen below.
/// The angles turn those places about the resting one.
class MoveTransition : public ObjectTransition {
 public:
  void Describe(Fields& fields) override;
  void SetTransformHidden() override;
  void SetTransformShown() override;
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;

 protected:
  bool Measure() override;

 private:
  /// Anchored positions, worked out anew each time so that they follow the size of the window.
  Vec2 restingPosition() const { return _initialPosition.value_or(transform().anchoredPosition()); }
  Vec2 Displaced(Vec2 viewportOffset, float angle) const;
  void JumpTo(Vec2 position);

  Vec2 _viewportStartPositionOffset{0};
  float _startOffsetAngle = 0;
  Vec2 _viewportExitPositionOffset{0};
  float _exitOffsetAngle = 0;
  std::optional<Vec2> _initialPosition;
};

}  // namespace sv
