#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

class Animator;
class BaseWeapon;
class ControlTypeDisplay;
class Image;
class Label;
class ParticleSystem;
class RectTransform;

/// The in-run button of one mounted weapon: its icon in its tier frame, how it is set off, the seconds until it is
/// ready and the charges left. A tap fires the weapon whenever the weapon allows it, whatever its own trigger.
class AbilityButton : public Component, public PressHandler {
 public:
  /// Of each half of the flip.
  static constexpr float TRANSITION_DURATION = 0.125f;

  void Describe(Fields& fields) override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override { Touched(); }

  /// Binds the button, and drops what it heard of the weapon before. Null is logged and changes nothing.
  void SetWeapon(BaseWeapon* weapon);
  BaseWeapon* weapon() const;
  /// Shows or hides the icon and the face. Only switched-on buttons count for the controls hint.
  void SetActive(bool isActive);
  bool isActive() const { return _isActive; }
  bool hasFired() const { return _hasFired; }

  /// Fires the weapon if it can, and the boulder is alive.
  void Touched();
  /// Back to the plain face at once.
  void ForceSkillRevert();
  /// 1 - (1 - x)^2, the shape of the cooldown shade.
  static float EaseCooldown(float x) { return 1 - (1 - x) * (1 - x); }

  /// After a tap has fired the weapon.
  Event<> EventButtonPress;

 private:
  void ShowCooldown() const;
  void ShowCharges() const;
  void ShowWorking() const;
  void OnSkillTransform() { Flip(specialAttackColor); }
  void OnSkillRevert() { Flip(Color::White()); }
  void OnSkillCooldown() const;
  void Flip(Color face);

  /// Authored for a keyboard, which no weapon reads: no key fires.
  Key keyboardKey = Key::None;
  Ref<Animator> anim;
  Ref<RectTransform> buttonParent;
  Color specialAttackColor = Color::White();
  Ref<Image> abilityIcon;
  Ref<Image> abilityIconContainer;
  Ref<Image> buttonImage;
  Ref<ControlTypeDisplay> controlDisplay;
  Ref<Image> cooldownImage;
  Ref<Label> cooldownText;
  Ref<Node> chargesContainer;
  Ref<Label> chargesText;
  Ref<ParticleSystem> _useParticles;
  Ref<ParticleSystem> _chargeParticles;

  Ref<BaseWeapon> _weapon;
  Tweener _transformSequence;
  /// The counter is used for this weapon.
  bool _hasCharges = false;
  bool _isActive = false;
  bool _hasFired = false;
};

}  // namespace sv
