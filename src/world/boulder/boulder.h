#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "ui/localization/text_id.h"

namespace sv {

class Body;
class BoulderAnimator;
class BoulderInputController;
class BoulderMotor;
class BoulderSoundController;
class BoulderWeaponController;
class BoulderZombieHandler;
class FloatVariable;
class ParticleSystem;
enum class DeathCondition;

/// The player's boulder, and the way to its parts. It keeps the body within its limits, knows whether it is on the
/// ground, answers contacts, runs the power ball and dies.
class Boulder : public Component {
 public:
  /// Whatever wakes or steps beside it finds its parts collected and its ground test done.
  static constexpr int ORDER = -20;
  /// What the power ball deals to blocks and to clinging zombies.
  static constexpr float POWER_BALL_DAMAGE = 9999999;

  /// The scene's boulder, also while it is dead. Null in a scene without one.
  static Boulder* Instance();

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTouched(const Contact& contact) override { OnContact(contact); }
  void OnTouching(const Contact& contact) override { OnContact(contact); }
  void OnEntered(Collider& other) override;

  Body& rigid2d() const;
  BoulderMotor& motor() const;
  BoulderZombieHandler& zombieHandler() const;
  BoulderAnimator& animator() const;
  BoulderSoundController& soundController() const;
  BoulderInputController& input() const;
  BoulderWeaponController& weapons() const;
  /// The node that holds the boulder and what travels with it.
  Node& parent() const;

  /// Blows the boulder up and ends the run `delay` scaled seconds later. Does nothing while it is dead or once the
  /// run is over. An avalanche death with an empty tank counts as `OutOfFuel`. `playHaptic` has no effect.
  void SetDead(bool playHaptic, float delay, DeathCondition deathCondition);
  void ExplodeBoulder();
  /// Undoes `SetDead` for a continue: shows the boulder and its `linkedObjects`, enables physics and clears `dead`.
  void Revive();

  /// Switch the simulation of every body on and below the boulder.
  void EnablePhysics() { SetSimulated(true); }
  void DisablePhysics() { SetSimulated(false); }

  bool isHeldByCannon() const { return isHeld; }
  void SetHeldByCannon(bool isHeldNow);

  /// The rotation, in degrees, that turns "up" into the direction of travel: -90 when rolling to the right.
  static float HeadingOf(Vec2 velocity) { return -std::atan2(velocity.x, velocity.y) * RAD_TO_DEG; }
  float CalcVelocityDirection() const;
  /// The hill or block straight below, at any distance.
  std::optional<Hit> RaycastToGround() const;
  /// Damage a second to a block that it touches.
  float ComputeDestructibleDamage() const { return isPowerBallActive() ? POWER_BALL_DAMAGE : _destructibleDamage; }

  bool isPowerBallActive() const { return powerBallSeconds > 0; }
  float powerBallTimeLeft() const { return powerBallSeconds; }

  bool dead = false;
  bool grounded = false;
  /// Seconds since it last saw the ground.
  float groundedThresholdTimer = 0;
  float coinPickupMultiplier = 1;
  bool hasFiredWeapon = false;
  /// Of the last fast contact with the hill or a block.
  Vec2 lastHillContact{0};
  Vec2 lastHillNormal{0};

  float cannonDamageDuration = 2;
  /// While above 0, blocks that it hits take cannon damage.
  float cannonDamageTimeLeft = 0;
  Ref<ParticleSystem> cannonLaunchFx;

  /// Hidden while it is dead.
  std::vector<Ref<Node>> linkedObjects;
  /// A child that stays upright.
  Ref<Node> noRotateParent;

  Event<> EventLanded;
  Event<> EventCannonHeld;
  Event<> EventCannonReleased;

 private:
  void ApplyMachineStats();
  void CheckPowerBall();
  void EndPowerBall();
  void ApplyDrag();
  void LimitSpeed();
  bool TouchesGround();
  void Land();
  void ShowLandingCombo() const;
  void OnContact(const Contact& contact);
  void EndRunAfter(float delay, DeathCondition condition) const;
  void SetVisible(bool isVisible);
  void SetSimulated(bool isSimulated);

  /// Of each axis by itself, in metres a second.
  std::shared_ptr<FloatVariable> maxVelocity;
  std::shared_ptr<FloatVariable> maxAngularVelocity;
  std::shared_ptr<FloatVariable> rBodyAngularDrag;
  std::shared_ptr<FloatVariable> minGroundFXVelocity;
  std::shared_ptr<FloatVariable> powerBallDuration;
  Ref<Node> _powerBallFx;
  float groundedRadius = 1.1f;
  /// The full width of the cone above the boulder in which a touch is a ceiling rather than ground.
  float groundedCeilingAngle = 90;

  // The landing combo pays by the time spent in the air.
  std::vector<TextId> phrases;
  float minAirTime = 1;
  float maxAirTime = 3;
  int minCoinReward = 0;
  int maxCoinReward = 0;

  Ref<Body> _rigid2d;
  Ref<BoulderMotor> _motor;
  Ref<BoulderZombieHandler> _zombieHandler;
  Ref<BoulderAnimator> _animator;
  Ref<BoulderSoundController> _soundController;
  Ref<BoulderInputController> _input;
  Ref<BoulderWeaponController> _weapons;

  float _destructibleDamage = 1;
  Vec2 prevVelocity{0};
  bool prevGrounded = false;
  /// Cannot grow before the first landing, so the launch never pays a combo.
  float airTime = -UNLIMITED;
  float currentAngularDrag = 0;
  float powerBallSeconds = 0;
  bool isHeld = false;
  std::vector<Hit> nearby;
};

}  // namespace sv
