#pragma once

#include "core/components/trigger_enter_event.h"
#include "weapons/mount/base_weapon.h"

namespace sv {

class Body;
class SubWeapon;

/// Raised every frame with whether a melee weapon is working.
struct ActivateEvent {
  void Describe(Fields&) {}

  Event<bool> raised;
};

/// A weapon that hurts what it touches while it works: always, while the screen is held, or while it is not. A zombie
/// hit waits `delay` seconds and then lands, by the speed between them; after it the weapon rests `attackCooldown`.
/// No built-in kind uses it yet.
class MeleeWeapon : public BaseWeapon {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;
  void OnEntered(Collider& other) override { Hit(other); }
  void OnInside(Collider& other) override {
    if (TriggerStayInvokesEnter) Hit(other);
  }
  /// Its strikes come from touching, not from a shot.
  void Fire() override {}
  void OnWeaponSet() override;

  /// A share of the row's damage, by the speed between the weapon and what it hits: half at 15 or less, all at 30.
  static float SpeedFactor(float relativeSpeed);

  bool isActivated = false;
  float currentCooldown = 0;

 private:
  void Hit(Collider& other);
  void TurnToNearestZombie();

  bool doMeleeDamage = true;
  bool TriggerStayInvokesEnter = true;
  Ref<SubWeapon> subWeapon;
  bool gimballed = false;
  float gimbalSearchRange = 4;
  float gimbalRotateSpeed = 360;
  ActivateEvent setActivated;
  TriggerEnterEvent triggerEntered;
  bool alwaysActive = false;
  bool activateOnHold = false;
  float attackCooldown = 0;
  float activateCooldownDecay = 0;
  float deactiveCooldownDecay = 0;
  Ref<Body> rigidbody;
};

}  // namespace sv
