#pragma once

#include <vector>

#include "engine/base/math.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/sub_weapon.h"

namespace sv {

class Body;
class ParticleSystem;
class SpriteRenderer;
struct Contact;

/// One mortar shell: launched forward and up on its first frame, it points along its flight and bursts into
/// `explosionPrefab` when it meets the hill, a block or a zombie. Anything else it ignores.
class MortarController : public SubWeapon {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override { Launch(); }
  void FixedUpdate() override;
  void OnTouched(const Contact& contact) override;
  /// Keeps the numbers it is fired with, so a shell in flight can outlive its weapon.
  void OnSetBaseWeapon() override;

  void Launch();
  void UpgradeVisuals();
  /// What the shell bursts on.
  static bool IsTarget(std::string_view tag);

  Vec2 movementVelocity{0};

 private:
  void Explode();

  /// Declared for a guided shell; unused.
  Vec2 targetVelocity{0};
  float mortarMovementSpeed = 0;
  Ref<Node> explosionPrefab;
  Ref<ParticleSystem> psL;
  Ref<ParticleSystem> psR;
  std::vector<UpgradeVisuals::UpgradeVisual> upgradeVisuals;
  Ref<SpriteRenderer> sprite;
  bool activateSound = false;
  Ref<Body> rb;
  bool activated = false;
  float lifeTime = 0;
  WeaponUpgradeLevel _row;
  int _level = 1;
  bool _isArmed = false;
  /// Two contacts in one step burst it once.
  bool _hasExploded = false;
};

}  // namespace sv
