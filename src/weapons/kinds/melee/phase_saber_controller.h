#pragma once

#include <vector>

#include "weapons/mount/sub_weapon.h"

namespace sv {

class Animator;
class AudioSource;
class ParticleSystem;
class PhaseSabersWeapon;

/// One set of blades round the boulder. It cuts every zombie limb and block inside its triggers at six times the
/// weapon's damage a second, until it is gone. At the next press of the throttle it plays "finish", whose end calls
/// `End`; the set is destroyed half a second after that and cuts until then.
class PhaseSaberController : public SubWeapon {
 public:
  /// Of the weapon's damage, a second.
  static constexpr float DAMAGE_RATE = 6;
  /// From `End` to the set's destruction.
  static constexpr float LINGER_SECONDS = 0.5f;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnEntered(Collider& other) override { Cut(other); }
  void OnInside(Collider& other) override { Cut(other); }

  /// Stops the particles and puts the set away.
  void End();

  /// The weapon that drew it.
  Ref<PhaseSabersWeapon> pw;
  /// The throttle of the previous step.
  bool lastPush = false;

 private:
  void Cut(Collider& other) const;

  /// The hum; its own audio source unless the template names another.
  Ref<AudioSource> _idleSound;
  std::vector<Ref<ParticleSystem>> _particles;
  Ref<Animator> _animator;
  bool hasEnded = false;
};

}  // namespace sv
