#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class ParticleSystem;

/// A wall of ice that the boulder or its lance grinds through: it breaks after `hp` seconds of contact, in any number
/// of touches and whatever the speed, and while it is ground the pushed boulder has no grip. Its animator has the
/// boolean "beingDug".
class IceWall : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTouched(const Contact& contact) override;
  void OnTouching(const Contact& contact) override;
  void OnParted(const Contact& contact) override;

  /// One step of grinding: at most once a step, however many of the boulder's parts touch it.
  void Damage();
  void Broke();
  void FireParticles();
  void DiggingParticles(bool enabled);
  /// The boulder's drive has no grip while this holds and the throttle is pushed.
  void ZeroFriction(bool state);

  bool broke = false;
  /// Seconds of grinding that it withstands.
  float hp = 1.5f;
  std::vector<Ref<ParticleSystem>> particleSystems;
  Ref<ParticleSystem> diggingParticles;
  Vec2 digPoint{0};
  Ref<Node> sprites;
  std::vector<std::string> shatterSounds;
  std::vector<std::string> hitSounds;
  Ref<Animator> anim;

 private:
  static bool IsGrinder(const Contact& contact);
  void Grind(const Contact& contact);
  void PlayHitSound();

  /// The step that it last wore in.
  double _lastWornAt = -1;
};

}  // namespace sv
