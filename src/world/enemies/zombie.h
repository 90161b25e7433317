#pragma once

#include <memory>
#include <vector>

#include "core/tunables/references.h"
#include "core/update/updatable.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "world/objects/boulder_destroyable.h"

namespace sv {

class Animator;
class Body;
class BuildingManager;
class FloatVariable;
class SpriteRenderer;

/// A ragdoll zombie standing on the hill. The boulder runs into it; it then clings to the boulder and is chewed, or is
/// knocked about. At 0 hit points its limbs fly apart and it pays.
class Zombie : public BoulderDestroyable, public IExplosionAffected, public IUpdatable, public IFixedUpdatable {
 public:
  enum class ZombieType { Simple, Strong, Jumping };

  /// After it comes off, it cannot cling again for this long.
  static constexpr float CANT_CONNECT_INTERVAL = 0.5f;

  /// The zombie that a body part belongs to, or null.
  static Zombie* FindParentZombie(const Node& part);
  /// Kills a zombie that still exists, its parts flying from `pos`.
  static void KillZombie(Zombie* zombieToKill, Vec2 pos);
  /// An impulse away from `center`, on a body that exists.
  static void ApplyExplosiveForce(Body* body, Vec2 center, float forceIntensity);
  static void ApplyExplosiveForce(Zombie& zombie, Vec2 center, float forceIntensity);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTouched(const Contact& contact) override;

  bool IsDead() const override { return _isDead; }
  void OnUpdate() override;
  void OnFixedUpdate() override;

  /// Untiered, with a flash.
  void TakeDamage(float amount) override { TakeDamage(amount, true); }
  /// A weapon's hit, weakened by the damage rule.
  void TakeDamage(float damage, int damageTier, bool playHitFlash);
  /// The boulder's, an explosion's or the slam's. Never fails its caller.
  void TakeDamage(float damage, bool playHitFlash);
  /// For the caller to run: waits `secsToPause` seconds of game time, then hits.
  Routine TakeDamageAfterPause(float secsToPause, float damage, Vec2 contactPosition);
  float GetInitialHP() const { return healthPoints.Value(); }

  /// Clings to the boulder or lets go. A request to cling is refused during the lock-out. Gives the resulting state.
  bool SetConnected(bool c);

  const std::vector<Ref<Body>>& bodyparts();
  Body* rb() const;
  void ExplodeAllBodyParts(Vec2 center);
  void SetAllBodiesToDynamic();
  void SetAllBodiesToKinematic();
  void SetAllBodyGravity(float gravity);
  void SetAllBodyMass(float mass);
  void ZeroAllVelocities();
  /// For a dead zombie that no longer clings: switches off the parts farther than `destroyZombiesByDistance`.
  void DestroyPartsIfTooFar(Vec2 targetPosition);
  void ActivateBuildingGroup();

  FloatReference healthPoints{10};
  float maxHp = 0;
  FloatReference zombiePartMass;
  float invincibility = 0;
  ZombieType zombieType = ZombieType::Simple;
  std::shared_ptr<FloatVariable> uprightAngle;
  std::shared_ptr<FloatVariable> uprightForce;
  std::shared_ptr<FloatVariable> zombieDisconnectByDistance;
  std::shared_ptr<FloatVariable> destroyZombiesByDistance;
  std::shared_ptr<FloatVariable> zombieExplodeChildrenForce;
  FloatReference reward;
  std::shared_ptr<FloatVariable> runChestValue;
  Ref<Node> collectedCoin;
  Ref<Node> rewardFX;
  Ref<Node> deathFX;
  Ref<Node> healthBar;
  bool setDeadFx = true;
  bool connected = false;
  float cantConnectTime = 0;
  Ref<BuildingManager> buildingManager;
  std::vector<Ref<Node>> wiggleparts;
  float wiggleoffset = 0;
  Color baseColor = Color::White();
  Color hitColor{0.99f, 0.99f, 0.99f, 1};
  float hitTimer = 0;
  bool hasResetColor = true;

 private:
  void SetDead(Vec2 pos);
  int ComputeReward() const;
  void ShowReward(int amount);
  void ApplyBaseColors();
  void DestroyDistanceJoints();
  void KeepUpright();
  void Wiggle();
  Body* legs();

  std::vector<Ref<SpriteRenderer>> flashSprites;
  std::vector<Ref<Body>> _bodyparts;
  bool _hasGatheredParts = false;
  Ref<Body> _rb;
  Ref<Body> _legs;
  Ref<Animator> _headAnimator;
  Ref<SpriteRenderer> _torso;
  float _currentDifficultyMultiplier = 1;
  bool _isDead = false;
  bool _hasSpawnedHealthBar = false;
};

}  // namespace sv
