#pragma once

#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace sv {

class ControlTypeDisplay;
class Image;
class ImageMaterial;
class ItemSlot;
class Label;
class LocalizationVariable;
class ParticleSystem;
class Weapon;

/// One weapon slot around the chassis: the weapon's picture, its icon and how it fires, and the outline that flashes on
/// a drop. Its drop target takes the drops and taps.
class WeaponSlotUI : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;

  void UpdateEquippedWeapon();
  void UpdateUI();
  /// Red for a refusal.
  void FlashWeapon(bool flashRed);
  void PulseWeapon();
  void PlayUpgradeParticles();
  /// The hint's button: the garage's pages on the slot that Cargo holds until level progress delivers it.
  void ShowUnlockSoonModal();
  /// The weapon's picture, out on the spoke.
  Image* weaponImage() const;
  ItemSlot* itemSlot() const;
  /// What a press and a pulse scale.
  Node& slotUI() const;
  /// The hint of a Cargo slot: the level by which it is delivered, and the distance when that is the current level.
  static std::string UnlockHintText(int slotIndex, LocalizationVariable* levelVariable,
                                    LocalizationVariable* distanceVariable);

  int index = 0;
  std::shared_ptr<Weapon> currentWeapon;
  bool isNewSlot = false;
  /// The slot holds Cargo, which is delivered by level progress.
  bool isUnlockSoon() const { return _isUnlockSoon; }

 private:
  Ref<Node> _slotUI;
  Ref<ItemSlot> _itemSlot;
  Ref<ControlTypeDisplay> _controlDisplay;
  std::shared_ptr<ImageMaterial> _grayscaleMaterial;
  Ref<Image> _weaponImage, _weaponIconBG, _weaponIcon, _bgImage;
  Ref<Image> _singleGrid, _singleGridX;
  Ref<Node> _newViolator, _unlockSoonParent;
  Ref<Label> _unlockSoonText;
  Ref<Image> _maskImage, _singleOutlineImage;
  Ref<ParticleSystem> _upgradeParticles;
  std::shared_ptr<LocalizationVariable> _unlockSlotLevelVariable, _unlockSlotDistanceVariable;
  Tweener _gridFlashing;
  bool _isUnlockSoon = false;
};

}  // namespace sv
