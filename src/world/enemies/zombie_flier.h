#pragma once

#include <vector>

#include "core/update/updatable.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class Body;
class BoxCollider;
class ParticleSystem;
class Zombie;

/// A zombie hung from a rocket: it floats, weightless, where its flight animation takes it, until the boulder hits it
/// or it dies. Then the rocket goes and it drops as a plain ragdoll. On its root, beside the animator and a trigger
/// box.
class ZombieFlier : public Component, public IUpdatable {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnEntered(Collider& other) override;

  /// Once: the rocket goes and gravity takes it.
  void HitOrDied();

  Ref<Zombie> zombie;
  std::vector<Ref<Body>> rBodies;
  Ref<Node> rocketDisplay;
  Ref<ParticleSystem> impactParticle;
  bool hit = false;
  bool died = false;

 private:
  Ref<Animator> _animator;
  Ref<BoxCollider> _trigger;
  bool _isReleased = false;
};

}  // namespace sv
