#pragma once

#include "engine/base/math.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class AudioSource;
class Body;
class CircleCollider;
class Node;
class PortableBlackHoleWeapon;

/// A thrown singularity. It flies under gravity while it primes; it opens on touching the hill, or once primed a zombie
/// or a block. Open, it hangs still for the row's `duration`, grown to the row's `range`, tears zombies off the boulder
/// and pulls them and blocks in, harder the farther out they are; its core, which opens with `activeFX`, destroys what
/// reaches it. It then shrinks, fizzles and is gone.
class PortableBlackHoleController : public SubWeapon {
 public:
  enum class State { Priming, Primed, Active, Dead, Finished };

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;
  void OnEntered(Collider& other) override;
  void OnInside(Collider& other) override;

  /// Keeps the row's numbers, so that a hole thrown by a weapon that is gone still opens as it was thrown.
  void SetLauncher(PortableBlackHoleWeapon& launcher);
  /// Sends it ahead of the boulder, with a little randomness.
  void Launch();

  State state = State::Priming;
  Ref<PortableBlackHoleWeapon> pbh;
  Vec2 movementVelocity{0};
  float primeTime = 0.3f;
  float killTime = 0.6f;
  /// Of being open, left.
  float duration = 1;
  float suckPower = 5000;
  /// Its scale for each metre of the row's range.
  float rangeScaleMultiplier = 0.5f;
  bool activateSound = false;
  bool activated = false;

 private:
  void Activate();
  void HoldOpen();
  void Finish();

  Ref<Node> inactiveFX;
  Ref<Node> activeFX;
  Ref<Node> fizzleFX;
  Ref<Body> rb;
  Ref<CircleCollider> circle;
  Ref<AudioSource> audioSource;
  float _range = 0;
  float _openSeconds = 1;
};

/// The core of an open black hole: what enters it is destroyed.
class PortableBlackHoleEye : public Component {
 public:
  /// Beyond any hit points.
  static constexpr float DAMAGE = 1e9f;

  void OnEntered(Collider& other) override;
};

}  // namespace sv
