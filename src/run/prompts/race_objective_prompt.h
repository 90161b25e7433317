#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Label;
class ParticleSystem;
class RectTransform;

/// The versus card of a race: the player's head and the rival's slam together, V and S pop up, and a line names the
/// rival.
class RaceObjectivePrompt : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  /// Puts the heads apart and the letters and lines away, and names the rival.
  void PrepareAnimation();
  void PlayAnimation();

 private:
  Routine AnimationImpl();
  void Shake(RectTransform& head);

  Ref<RectTransform> playerHead;
  Ref<RectTransform> zombieHead;
  Ref<RectTransform> vText;
  Ref<RectTransform> sText;
  Ref<ParticleSystem> sparkParticles;
  /// Where the heads meet.
  float playerCenterX = -60;
  float zombieCenterX = 60;
  Ref<Label> challengeText;
  Ref<RectTransform> winText;
  /// The caption that wobbles for as long as the card lives.
  Ref<RectTransform> explodeText;

  Vec2 targetPlayerPosition{0};
  Vec2 targetZombiePosition{0};
};

}  // namespace sv
