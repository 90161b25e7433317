#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace sv {

class ControlTypeDisplay;
class Image;
class ImageMaterial;
class ItemSlot;
class Label;
class LocalizationVariable;
class Machine;
class ParticleSystem;
class RectTransform;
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

/// The outlines of the slots a dragged weapon may go to, one a spoke.
class BoulderGrid : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Lays the outlines out for the equipped machine, and hides them.
  void UpdateGrid();
  /// When a drag starts: the open slots light up.
  void ShowUnlockedSlots();
  void HideGrid();

 private:
  std::vector<Ref<Image>> _grids;
  std::vector<Ref<Image>> _activeGrids;
};

/// Moves the boulder view between its two placements: centred, or up top where a panel or the list leaves room,
/// shrunk when up there is narrower than it needs.
class BoulderPositioner : public Component {
 public:
  enum class Position { Centered = 0, Up = 4 };
  static constexpr float DURATION = 0.25f;

  void Describe(Fields& fields) override;

  /// Takes effect on the next frame, once layout has placed the marks; not at all while switched off.
  void SetPosition(Position pos, bool animate);

 private:
  Routine PlaceNextFrame(Position pos, bool animate, int request);

  Ref<RectTransform> _boulderContainer, _centered, _up;
  float _expectedHorizontalSpace = 0;
  /// The last request wins.
  int _requests = 0;
};

/// The garage's picture of the equipped machine, with a slot view on each of its spokes.
class BoulderUI : public Component {
 public:
  /// The shown garage's view, or else the main garage's.
  static BoulderUI* Instance();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateWeaponSlots();
  void SetWeaponSlotsNew(bool isNew);
  std::vector<WeaponSlotUI*> GetWeaponSlotsOfWeapon(const Weapon& weapon) const;
  /// Null for an index outside the machine.
  WeaponSlotUI* GetWeaponSlotByIndex(int index) const;
  std::vector<WeaponSlotUI*> weaponSlots() const;
  BoulderGrid* grid() const { return _grid.get(); }

 private:
  Routine UpdateNextFrame();

  Ref<BoulderGrid> _grid;
  Ref<Node> _slotsParent;
  Ref<Image> _machineImage;
  Ref<Label> _underpoweredText;
  Ref<WeaponSlotUI> _slotPrefab;
  std::shared_ptr<Machine> _machine;
  std::vector<Ref<WeaponSlotUI>> _slots;
};

}  // namespace sv
