/*
 * Keeps the scale and ease set for each direction, with the resting scale and the one running
 * tween that both directions share.
 */
#pragma once

#include "engine/animation/tween.h"
#include "ui/transitions/transition_modifier.h"

namespace sv {

/// Scales an element while it moves or fades.
class ScaleModifier : public TransitionModifier {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;
  void OnShowStart() override;
  void OnHideStart() override;

 private:
  Tweener Scale(Vec2 from, Vec2 to, float seconds);

  Vec2 _showStartScale{0};
  Ease _showEase = Ease::Linear;
  Vec2 _hideEndScale{0};
  Ease _hideEase = Ease::Linear;
  // Stays 1 until `Initialize` reads the node's real scale.
  Vec2 _initialScale{1};
  Tweener tween;
};

}  // namespace sv
