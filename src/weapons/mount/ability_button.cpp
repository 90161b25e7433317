/*
 * Keeps one HUD button in step with the weapon bound to it. SetWeapon fills in the art, decides
 * whether the charge counter is used and subscribes to the weapon's skill events; after that,
 * Update polls the weapon each frame for shade, counter and icon brightness. A tap goes through
 * Touched, which asks canFire before it calls Fire, since Fire does not check for itself. The
 * form-change events arrive separately and drive a two-step flip, held in one sequence so that a
 * new flip replaces the one in progress.
 */
#include "weapons/mount/ability_button.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "weapons/kinds/guns/machine_gun_weapon.h"
#include "weapons/kinds/melee/lance.h"
#include "weapons/kinds/melee/phase_sabers_weapon.h"
#include "weapons/kinds/melee/spikes_weapon.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/control_type_display.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

constexpr float DIMMED_ALPHA = 0.5f;

/// Whether one of the four throttle weapons is working; empty for the other kinds.
std::optional<bool> WorkingState(const BaseWeapon& weapon) {
  // The type picks which class to look for. If the cast fails the result is false, not empty, so
  // the icon of such a weapon is dimmed rather than left alone.
  switch (weapon.weapon()->type()) {
    case WeaponType::Spikes: {
      const auto* spikes = dynamic_cast<const SpikesWeapon*>(&weapon);
      return spikes && spikes->active;
    }
    case WeaponType::Lance: {
      const auto* lance = dynamic_cast<const Lance*>(&weapon);
      return lance && lance->active;
    }
    case WeaponType::MachineGun: {
      const auto* gun = dynamic_cast<const MachineGunWeapon*>(&weapon);
      return gun && gun->active;
    }
    case WeaponType::PhaseSabers: {
      const auto* sabers = dynamic_cast<const PhaseSabersWeapon*>(&weapon);
      return sabers && sabers->active;
    }
    default: return std::nullopt;
  }
}

}  // namespace

SV_COMPONENT(AbilityButton);

void AbilityButton::Describe(Fields& fields) {
  fields("keyboardKey", keyboardKey);
  fields("anim", anim);
  fields("buttonParent", buttonParent);
  fields("specialAttackColor", specialAttackColor);
  fields("abilityIcon", abilityIcon);
  fields("abilityIconContainer", abilityIconContainer);
  fields("buttonImage", buttonImage);
  fields("controlDisplay", controlDisplay);
  fields("cooldownImage", cooldownImage);
  fields("cooldownText", cooldownText);
  fields("chargesContainer", chargesContainer);
  fields("chargesText", chargesText);
  fields("useParticles", _useParticles);
  fields("chargeParticles", _chargeParticles);
}

void AbilityButton::SetWeapon(BaseWeapon* weapon) {
  if (!weapon || !weapon->weapon()) return Log::Error("Tried to set null weapon to ability button");
  // The weapon bound before must stop reporting here, or its form changes would go on flipping a
  // button that now shows another weapon.
  if (_weapon) {
    _weapon->EventSkillTransform.Unsubscribe(this);
    _weapon->EventSkillRevert.Unsubscribe(this);
    _weapon->EventSkillCooldown.Unsubscribe(this);
  }
  _weapon = weapon;
  const Weapon& owned = *weapon->weapon();
  const WeaponVariable& variable = *owned.weaponVariable();
  abilityIcon->SetSprite(variable.GetHudIcon(1));
  controlDisplay->SetDisplay(variable.activationType);
  if (abilityIconContainer) {
    abilityIconContainer->SetSprite(owned.GetInventoryContainer());
    abilityIconContainer->SetColor(owned.GetHudIconContainerColor());
  }
  if (cooldownImage) cooldownImage->SetSprite(owned.GetInventoryContainer());

  const WeaponUpgradeLevel& row = weapon->weaponUpgrade();
  // A single charge with an ordinary countdown needs no number, as the shade already tells it.
  // With 3 charges, or with a negative cooldown, the counter is used.
  _hasCharges = row.maxCharges > 1 || row.cooldown < 0;
  chargesContainer->SetActive(_hasCharges);
  if (cooldownImage) cooldownImage->SetFillAmount(0);
  _hasFired = false;

  weapon->EventSkillTransform.Subscribe(this, &AbilityButton::OnSkillTransform);
  weapon->EventSkillRevert.Subscribe(this, &AbilityButton::OnSkillRevert);
  weapon->EventSkillCooldown.Subscribe(this, &AbilityButton::OnSkillCooldown);
}

BaseWeapon* AbilityButton::weapon() const { return _weapon.get(); }

void AbilityButton::SetActive(bool isActive) {
  _isActive = isActive;
  abilityIcon->SetEnabled(isActive);
  buttonImage->SetEnabled(isActive);
}

void AbilityButton::Update() {
  if (!_weapon || !_weapon->weapon()) return;
  ShowCooldown();
  ShowCharges();
  ShowWorking();
}

void AbilityButton::ShowCooldown() const {
  if (!cooldownImage) return;
  const bool isReady = _weapon->canFire();
  // A negative cooldown means that time brings nothing back, so there are no seconds to show: the
  // shade is either empty or full.
  const bool livesOnCharges = _weapon->cooldownDuration() < 0;
  if (isReady || livesOnCharges) {
    cooldownImage->SetFillAmount(isReady ? 0 : 1);
    cooldownText->node().SetActive(false);
    return;
  }
  // Progress runs from 1 down to 0, and the easing keeps the shade fuller for longer: at half the
  // countdown, 0.5 becomes 0.75.
  cooldownImage->SetFillAmount(EaseCooldown(_weapon->cooldownProgress()));
  cooldownText->node().SetActive(true);
  // Rounding up makes 2.1 seconds read 3, and the last fraction of a second still reads 1.
  cooldownText->SetText(std::to_string(static_cast<int>(std::ceil(_weapon->cooldownTimeLeft))));
}

void AbilityButton::ShowCharges() const {
  if (!_hasCharges) return;
  const bool hasAny = _weapon->chargesLeft >= 1;
  // At zero charges the whole counter goes, so the label never shows 0.
  chargesContainer->SetActive(hasAny);
  if (hasAny) chargesText->SetText(std::to_string(_weapon->chargesLeft));
}

void AbilityButton::ShowWorking() const {
  const std::optional<bool> isWorking = WorkingState(*_weapon);
  // Empty means a kind without a working state, whose icon colour and particles are left to other
  // code.
  if (!isWorking) return;
  abilityIcon->SetColor(Color::White().WithAlpha(*isWorking ? 1 : DIMMED_ALPHA));
  if (_useParticles) _useParticles->SetEmitting(*isWorking);
}

void AbilityButton::Touched() {
  Boulder* boulder = Boulder::Instance();
  // A boulder must exist and be alive, and canFire has to be the weapon's own answer at this
  // moment, not what the last Update drew.
  if (!_weapon || !_weapon->weapon() || !boulder || boulder->dead || !_weapon->canFire()) return;
  _weapon->Fire();
  if (anim) anim->Trigger("fire");
  if (_useParticles) _useParticles->Play();
  // Both flags are set before the event is raised, so listeners already see the shot as fired.
  _hasFired = true;
  boulder->hasFiredWeapon = true;
  EventButtonPress.Raise();
}

void AbilityButton::ForceSkillRevert() {
  // The sequence is stopped first; a flip still running would otherwise write its scale and colour
  // over the reset.
  _transformSequence.Kill();
  buttonImage->SetColor(Color::White());
  transform().SetLocalScale(1);
}

void AbilityButton::Flip(Color face) {
  _transformSequence.Kill();
  // The colour changes while the button has no width, so the swap itself is not seen. Both halves
  // together take 0.25 seconds. The callback runs after this method has returned, which is why it
  // holds its own copy of the colour.
  _transformSequence = Tweens::Sequence(node())
                           .Append(Tweens::Scale(node(), Vec2(0, 1), TRANSITION_DURATION))
                           .AppendCallback([this, face] { buttonImage->SetColor(face); })
                           .Append(Tweens::Scale(node(), Vec2(1, 1), TRANSITION_DURATION));
}

void AbilityButton::OnSkillCooldown() const {
  if (_chargeParticles) _chargeParticles->Play();
}

}  // namespace sv
