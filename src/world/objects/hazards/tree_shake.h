#pragma once

#include "engine/scene/component.h"
#include "world/objects/boulder_destroyable.h"

namespace sv {

class Animator;

/// A tree that shakes once when the boulder rushes past it, and whenever a blast reaches it. Its animator has the
/// trigger "shake".
class TreeShake : public Component, public IExplosionAffected {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override { CheckPlayerProx(); }
  void OnEntered(Collider& other) override;
  /// Shakes it, and nothing more.
  void TakeDamage(float /*amount*/) override { Shake(); }

  /// Until it has shaken from a pass: near enough, and fast enough.
  void CheckPlayerProx();
  void Shake();

  /// Metres a second.
  float speedThreshold = 10;
  /// Metres.
  float distance = 4;
  bool passed = false;
  Ref<Node> player;
  Ref<Animator> anim;

 private:
  float _distanceSquare = 0;
  float _speedThreshSquare = 0;
};

}  // namespace sv
