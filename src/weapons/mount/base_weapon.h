#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class Destructible;
class SpriteRenderer;
class Weapon;
struct WeaponUpgradeLevel;
enum class MaterialType;

/// The behaviour of one mounted weapon: its charges and the countdown to the next one. Each kind derives from it, or
/// from one of its general forms (`ActiveTimeWeapon`, `ProjectileWeapon`, `MeleeWeapon`); the parts that a weapon
/// spawns carry a `SubWeapon` that points back here.
///
/// A caller fires it by asking `canFire` and then calling `Fire`, which does not ask again. Countdowns run on scaled
/// time, so they slow in slow motion and stand still while time is stopped.
class BaseWeapon : public Component {
 public:
  using LaunchType = sv::LaunchType;

  void Describe(Fields& fields) override;
  /// Readies the weapon at the level's start, or at once when the run is under way.
  void Start() override;
  /// Counts down, and hands back one charge each time the countdown ends.
  void Update() override;

  const std::shared_ptr<Weapon>& weapon() const { return _weapon; }
  /// The mount sets it once, before the weapon starts. Null leaves the weapon as it was.
  void SetWeapon(std::shared_ptr<Weapon> weapon);

  /// A row without charges only waits for the countdown.
  virtual bool canFire() const;
  virtual bool canCooldown() const { return true; }
  virtual bool useChargeOnFire() const { return true; }
  virtual bool startCooldownOnFire() const { return true; }
  /// Pays for a shot: one charge, and the countdown starts again from the full duration.
  virtual void Fire();
  /// No countdown and full charges, as after a continue.
  virtual void ForceResetCooldown();
  /// One charge more at once, even above `maxCharges`.
  virtual void ForceCooldown();
  virtual void OnGameStart();
  /// A charge has come back.
  virtual void OnCooldown();
  virtual void OnWeaponSet();

  /// The row of the weapon's level.
  const WeaponUpgradeLevel& weaponUpgrade() const;
  float cooldownDuration() const;
  int maxCharges() const;
  /// 1 right after a shot, falling to 0 as the charge comes back; 0 for a row without a countdown.
  float cooldownProgress() const;
  void UseCharge() { --chargesLeft; }
  void StartCooldown() { cooldownTimeLeft = cooldownDuration(); }
  /// The ability's form has changed, or changed back; the ability button flips.
  void TriggerSkillTransform() const { EventSkillTransform.Raise(); }
  void TriggerSkillRevert() const { EventSkillRevert.Raise(); }

  /// Of one hit to a block: everything while the power ball runs, otherwise the row's damage by its material.
  float GetDestructibleDamage(const Destructible& destructible) const;
  float GetDestructibleDamage(MaterialType material) const;
  float GetDestructibleDamageMultiplier(MaterialType material) const;

  /// Seconds until the next charge; 0 or less while no countdown runs.
  float cooldownTimeLeft = 0;
  int chargesLeft = 0;
  bool hasGameStarted = false;

  Event<> EventSkillTransform;
  Event<> EventSkillRevert;
  Event<> EventSkillCooldown;

 protected:
  /// Shows the weapon's art on the boulder; optional.
  Ref<SpriteRenderer> weaponSpriteRenderer;

 private:
  std::shared_ptr<Weapon> _weapon;
};

}  // namespace sv
