#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class Animator;
class Body;
class Boulder;
class Collider;
class CurveVariable;
class FloatVariable;
class IntVariable;

/// Drives the boulder: throttle, fuel, jump, slam and boost. Forward is +x, under a clockwise (negative) torque.
class BoulderMotor : public Component {
 public:
  /// After `Boulder`, before whatever reads the throttle.
  static constexpr int ORDER = -10;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// Drives the boulder down with an impulse of `force` on every step until it lands, then damages what lies within
  /// `explosionRange`. Ignored during a slam.
  void Slam(float force, float explosionRange, float zombieDamage, float destructibleDamage);
  /// `force` is an impulse.
  void Boost(Vec2 force, bool playBoostParticles);
  void EndGameBoost();
  void SetThrottleMax();

  /// Jumps if the boulder is on the ground, or only just left it, and `canJump`. Does nothing while it is dead.
  void JumpButtonPressed();
  /// Needs fuel but burns none: `consumeFuel` has no effect. The jump is weaker by what is left of the cooldown.
  void DoJump(float forceMultiplier, bool consumeFuel, bool tryDisconnectZombies);
  void ResetJumpCooldown() { _jumpCooldown = -1; }
  /// 1 right after a jump, 0 when the next has its full strength.
  float jumpCooldownProgress() const;
  bool canJump() const;

  bool isFuelEmpty() const { return currentFuel <= 0 && numRefuelsLeft == 0; }
  /// The input's state as of the last step.
  bool pushed() const { return isPushed; }
  bool reversed() const { return isReversed; }
  /// Seconds along `playerPusherIntensityVsTime`; negative in reverse.
  float throttle() const { return throttleSeconds; }
  /// The body's mass before the mass stat, also before the motor has started.
  float defaultMass() const;

  float frictionMultiplier = 1;
  float torqueIntensityMultiplier = 1;
  float massMultiplier = 1;
  float jumpUpForceMultiplier = 1;
  float jumpCooldownDuration = 0.5f;
  bool isSlamming = false;
  /// While set, the boulder has no grip when it pushes.
  bool isBreakingIce = false;

  float currentFuel = 0;
  float totalFuel = 0;
  int numRefuelsLeft = 0;
  int totalRefuels = 0;

  /// Torque by throttle. Its value at 1 is also the most seconds that the throttle reaches.
  std::shared_ptr<CurveVariable> playerPusherIntensityVsTime;
  std::shared_ptr<FloatVariable> pusherJumpForceUp;

  /// After every jump request, granted or not.
  Event<> EventSwipeUp;

 private:
  float _defaultMass = 0;
  Body& body() const;
  void ApplyMachineStats();
  void NoFuelAvalanchePlacement();
  void AdvanceSlam();
  Routine SlamExplosion();
  void Push();
  void Coast();
  void BurnFuel();
  void TryRefuel();
  void OnTimeStopped();
  void OnTimeResumed();

  /// Below this spin, in degrees a second, the torque is `pusherMinIntensity`.
  std::shared_ptr<FloatVariable> pusherMinVel;
  std::shared_ptr<FloatVariable> pusherMinIntensity;
  std::shared_ptr<FloatVariable> frictionWhilePushing;
  std::shared_ptr<FloatVariable> frictionWhileRolling;
  std::shared_ptr<FloatVariable> endGameBoostForce;
  std::shared_ptr<FloatVariable> pusherSlamXDampen;
  std::shared_ptr<FloatVariable> slamExplosionIntensity;
  std::shared_ptr<IntVariable> jumpLevelUnlocked;
  std::shared_ptr<FloatVariable> pusherJumpForceRight;
  std::shared_ptr<FloatVariable> jumpDisconnectZombieChance;
  /// The share of the cooldown that must have passed before the next jump.
  std::shared_ptr<FloatVariable> jumpMinCooldown;
  std::shared_ptr<FloatVariable> jumpCoyoteTime;
  /// Fuel a second of pushing.
  std::shared_ptr<FloatVariable> fuelConsumptionRate;
  Ref<Animator> droneRefuelAnimation;

  Ref<Boulder> _boulder;
  Ref<Collider> _collider;
  float slamForce = 0;
  float slamExplosionRadius = 0;
  float slamExplosionZombieDamage = 0;
  float slamExplosionDestructibleDamage = 0;
  float _jumpCooldown = -1;
  /// Whether the end of this cooldown has been announced.
  bool chargeSound = true;
  bool isPushed = false;
  bool isReversed = false;
  float throttleSeconds = 0;
  bool _setAvalancheBehindPlayer = false;
  /// Only from a stop of time to its resume.
  std::optional<Vec2> safePauseVelocity;
};

}  // namespace sv
