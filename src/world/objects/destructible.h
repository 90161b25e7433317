#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/update/updatable.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "world/objects/boulder_destroyable.h"
#include "world/objects/material_type.h"

namespace sv {

class Body;
class BuildingManager;
class FloatVariable;
class Joint;
class SpriteRenderer;

/// A crate, plank, stone, metal plate or piece of a building, with hit points. Broken, it bursts into its pieces,
/// may pay, and lets go of the building joints that held it. It keeps its node, hidden and no longer solid.
class Destructible : public BoulderDestroyable, public IExplosionAffected, public IUpdatable {
 public:
  using MaterialType = sv::MaterialType;
  enum class DamageType {
    Raw,
    Boulder,
    ElectricModules,
    KineticModules,
    PyroModules,
    ExplosiveModule,
    AntiWoodModule,
    AntiStoneModule,
    AntiMetalModule,
    Shockwave
  };

  static constexpr float MAX_DAMAGE = DamageRule::INFINITE_DAMAGE;
  static constexpr int DAMAGE_STAGES = 3;

  /// Whether a break pays its reward, for a draw made of the random `bits`: the draw, from 0 to 1 with both ends,
  /// must be at least `dropChance`.
  static bool RewardPays(uint32_t bits, float dropChance);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTouched(const Contact& contact) override;
  void OnTouching(const Contact& contact) override;

  bool IsDead() const override { return _isDead; }
  void OnUpdate() override;
  void TakeDamage(float amount) override { ApplyDamage(amount); }

  /// A weapon's hit, weakened by the damage rule.
  void ApplyDamage(float damage, int damageTier);
  void ApplyDamage(float damage);
  /// The boulder's destructible damage a second, for `duration` seconds.
  void ApplyBoulderDamage(float duration);
  void Kill();
  void SetDynamic();
  bool IsImmune(DamageType type) const;
  void ActivateBuildingGroup();
  void AddNewJointReference(Joint& joint);
  /// Lets go of every building joint and takes hold again, as the blocks now lie.
  void RefreshJoints();
  /// A hit shows as a flash over the picture; white shows none.
  virtual void SetColor(Color colour);

  Body* thisRigid2D();
  /// Where the body is, or the node without one.
  Vec2 BodyPosition();

  float maxDamage = 3;
  std::shared_ptr<FloatVariable> baseMaxDamage;
  bool ishpScaled = true;
  bool doubleHp = false;
  std::shared_ptr<FloatVariable> mass;
  bool isMassScaled = true;
  std::shared_ptr<FloatVariable> linearDrag;
  std::shared_ptr<FloatVariable> angularDrag;
  bool randomizeCoM = true;
  std::shared_ptr<FloatVariable> hitForce;
  MaterialType matType = MaterialType::Wood;
  std::vector<DamageType> immunity;
  std::vector<std::string> killSounds;
  /// One plays, now and then, when a hit leaves the block standing. Optional.
  std::vector<std::string> hitSounds;
  Ref<Node> spawnOnDeath;
  std::shared_ptr<FloatVariable> reward;
  float dropChance = 0.2f;
  Ref<Node> rewardFX;
  Ref<Node> collectedCoin;
  std::shared_ptr<FloatVariable> runChestValue;
  int damageCost = 0;
  bool damageStagesEnabled = false;
  std::vector<Ref<Node>> damagePrefabs;
  std::array<float, DAMAGE_STAGES> damageGates{};
  std::array<Ref<Node>, DAMAGE_STAGES> damageStages;
  Ref<Node> healthBar;
  bool hasBeenDamaged = false;
  Color hitColor{0.2f, 0.2f, 0.2f, 0};
  float flashTimer = 0;
  bool resetFlash = false;
  bool allowBuildingJoints = true;
  std::vector<Ref<Joint>> jointReferences;
  Ref<BuildingManager> buildingManager;

 protected:
  virtual void OnDamage() {}
  virtual void OnDie() {}

 private:
  void BreakIntoParts();
  void PlayKillSound();
  void PlayHitSound();
  void PayReward();

  Ref<SpriteRenderer> _sprite;
  Ref<Body> _body;
  bool _hasLookedUpBody = false;
  bool _isDead = false;
  bool _hasSpawnedHealthBar = false;
  /// Steady pushing hits on every step: the block knocks at this pace, not at that one.
  float _nextHitSoundTime = 0;
};

/// The pieces that take a block's place when it breaks: inactive children.
class BlockParts : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<Node>> blockParts;
};

/// Where a breaking block puts out which particles.
class BlockParticles : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<Node>> blockParticles;
  /// Resource paths, taken in turn.
  std::vector<std::string> particleNames;
};

/// Breaks the block beside it once it moves, or with `triggerOnCollision` lands on the hill, too fast.
class DamageOnVelocity : public Component, public IFixedUpdatable {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTouched(const Contact& contact) override;
  void OnFixedUpdate() override { CheckVelocityAndDamage(false); }

  void CheckVelocityAndDamage(bool isCollision);

  bool triggerOnCollision = false;
  std::shared_ptr<FloatVariable> velocityThreshold;

 private:
  float _velocityThreshold = UNLIMITED;
  /// Of the last landing, from just before it.
  float _impactSpeed = 0;
  Ref<Body> _rigidbody;
  Ref<Destructible> destructible;
  bool _hasDamaged = false;
};

}  // namespace sv
