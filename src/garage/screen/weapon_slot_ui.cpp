/*
 * Paints one weapon slot from the active inventory and plays the short effects on it.
 * UpdateEquippedWeapon looks up the weapon at the slot's index and hands over to UpdateUI, which
 * repaints the slot in one of three states: a usable weapon, Cargo that waits for level progress,
 * or nothing. UpdateUI also decides _isUnlockSoon, which governs the hint and its text from
 * UnlockHintText. The flash, pulse and particle calls stand apart from that repaint and can be
 * made at any time after it.
 */
#include "garage/screen/weapon_slot_ui.h"

#include <cmath>

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/image_material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/item_slot.h"
#include "garage/screen/weapon_info_popup.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "run/progress/weapon_slot_unlocks.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"
#include "ui/tutorials/tutorial_conditions.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/control_type_display.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(WeaponSlotUI);

namespace {

/// Where a Cargo slot's hint stands from the bottom of its lock: below it, or above it on a slot that points down.
constexpr float HINT_BELOW = -26;
constexpr float HINT_ABOVE = 122;

void ShowImage(const Ref<Image>& image, bool shown) {
  if (image) image->node().SetActive(shown);
}

}  // namespace

void WeaponSlotUI::Describe(Fields& fields) {
  fields("slotUI", _slotUI);
  fields("itemSlot", _itemSlot);
  fields("weaponImage", _weaponImage);
  fields("grayscaleMaterial", _grayscaleMaterial);
  fields("weaponIconBG", _weaponIconBG);
  fields("weaponIcon", _weaponIcon);
  fields("bgImage", _bgImage);
  fields("singleGrid", _singleGrid);
  fields("singleGridX", _singleGridX);
  fields("newViolator", _newViolator);
  fields("unlockSoonParent", _unlockSoonParent);
  fields("unlockSoonText", _unlockSoonText);
  fields("maskImage", _maskImage);
  fields("singleOutlineImage", _singleOutlineImage);
  fields("upgradeParticles", _upgradeParticles);
  fields("controlDisplay", _controlDisplay);
  fields("unlockSlotLevelVariable", _unlockSlotLevelVariable);
  fields("unlockSlotDistanceVariable", _unlockSlotDistanceVariable);
  fields.Action("ShowUnlockSoonModal", [this] { ShowUnlockSoonModal(); });
}

// The flash runs on a tween held by this component, so it is stopped here rather than left to run
// on after the slot is gone.
void WeaponSlotUI::OnDestroy() { _gridFlashing.Kill(); }

Image* WeaponSlotUI::weaponImage() const { return _weaponImage.get(); }

ItemSlot* WeaponSlotUI::itemSlot() const { return _itemSlot.get(); }

// Without a separate node the whole slot is what PulseWeapon scales. The cast is needed because
// node() is const inside a const method, while callers want to change the transform.
Node& WeaponSlotUI::slotUI() const { return _slotUI ? *_slotUI : const_cast<Node&>(node()); }

void WeaponSlotUI::ShowUnlockSoonModal() {
  GarageScreen* garage = node().GetComponentInParent<GarageScreen>();
  TutorialConditions* tutorial = garage ? garage->unlockSlotSoonTutorial() : nullptr;
  if (!tutorial) return Log::Warning("[WeaponSlotUI] The garage has no pages on slots to come.");
  tutorial->ForceShowPopup({});
}

// An index outside the equipped list counts as an empty slot: with 5 entries, index 5 or -1 gives
// null instead of reading past the end.
void WeaponSlotUI::UpdateEquippedWeapon() {
  const Inventory::Weapons& equipped = Inventory::activeInventory().equippedWeapons();
  currentWeapon = index >= 0 && index < static_cast<int>(equipped.size()) ? equipped[index] : nullptr;
  UpdateUI();
}

// Safe to repeat: each state sets again what another state may have changed, since the same slot
// passes from Cargo to weapon to empty. Without a drop target or a picture nothing is touched, and
// _isUnlockSoon keeps its last value.
void WeaponSlotUI::UpdateUI() {
  if (!_itemSlot || !_weaponImage) return;
  node().SetName(fmt::format("WeaponSlotUI #{} WeaponIndex #{}", index,
                             currentWeapon ? std::to_string(currentWeapon->index()) : ""));
  _itemSlot->SetWeapon(currentWeapon);
  _isUnlockSoon = false;
  const WeaponVariable* variable = currentWeapon ? currentWeapon->weaponVariable().get() : nullptr;
  // Null hides the display. Its rotation is set to 0 on each showing, as it is for the icon's
  // container and the hint below.
  const auto showControl = [this](const WeaponVariable* shown) {
    if (!_controlDisplay) return;
    _controlDisplay->node().SetActive(shown != nullptr);
    if (!shown) return;
    _controlDisplay->node().transform().SetRotation(0);
    _controlDisplay->SetDisplay(shown->activationType);
  };
  // A weapon that has no variable is painted as an empty slot.
  if (variable) {
    _weaponImage->node().SetActive(true);
    _weaponImage->SetSprite(variable->GetTier(1) ? variable->GetBoulderSprite(1) : variable->sprite);
    if (currentWeapon->type() == WeaponType::Cargo) {
      _weaponImage->SetMaterial(_grayscaleMaterial);
      ShowImage(_weaponIconBG, false);
      showControl(nullptr);
      _isUnlockSoon = true;
    } else {
      // Takes off the grayscale material that Cargo may have left on the picture.
      _weaponImage->SetMaterial(nullptr);
      if (_weaponIconBG) {
        ShowImage(_weaponIconBG, true);
        _weaponIconBG->node().transform().SetRotation(0);
        _weaponIconBG->SetSprite(currentWeapon->GetInventoryContainer());
        _weaponIconBG->SetColor(currentWeapon->GetHudIconContainerColor());
      }
      if (_weaponIcon) _weaponIcon->SetSprite(currentWeapon->GetInventoryIcon());
      showControl(variable);
    }
    // Any content, Cargo included, uses up the "new" mark, so the slot does not show it again when
    // it is emptied later.
    isNewSlot = false;
    if (_newViolator) _newViolator->SetActive(false);
    if (_bgImage) _bgImage->SetColor(variable->bgColor);
  } else {
    ShowImage(_weaponIconBG, false);
    showControl(nullptr);
    _weaponImage->node().SetActive(false);
    _weaponImage->SetSprite({});
    if (_newViolator) _newViolator->SetActive(isNewSlot);
    if (const WeaponController* weapons = WeaponController::instance(); weapons && _bgImage) {
      _bgImage->SetColor(weapons->defaultBGColor);
    }
  }
  if (_unlockSoonParent) _unlockSoonParent->SetActive(_isUnlockSoon);
  if (_isUnlockSoon && _unlockSoonParent) {
    _unlockSoonParent->transform().SetRotation(0);
    // The hint stands on the chassis's side of the lock, so that a slot low on the boulder keeps it clear of the list.
    const float degrees = node().transform().rotation();
    if (Node* hint = _unlockSoonText ? _unlockSoonText->node().parent() : nullptr) {
      // The cosine is 1 for an upright slot and -1 for one turned half round. The limit of -0.3
      // lies at about 107 degrees, so a slot at 90 degrees keeps its hint below the lock and one
      // at 120 degrees (cosine -0.5) gets it above.
      const bool pointsDown = std::cos(degrees * DEG_TO_RAD) < -0.3f;
      RectTransform::Ensure(*hint).SetAnchoredPosition(Vec2(0, pointsDown ? HINT_ABOVE : HINT_BELOW));
    }
  }
  if (_isUnlockSoon && _unlockSoonText) {
    _unlockSoonText->SetText(UnlockHintText(index, _unlockSlotLevelVariable.get(), _unlockSlotDistanceVariable.get()));
  }
  const Machine* machine = Inventory::activeInventory().equippedMachine().get();
  // The mask and outline follow the equipped machine, not the weapon, so they are refreshed for an
  // empty slot too.
  if (const MachineVariable* template_ = machine ? machine->variable().get() : nullptr) {
    if (_maskImage) _maskImage->SetSprite(template_->slotMask);
    if (_singleOutlineImage) _singleOutlineImage->SetSprite(template_->slotOutline);
  }
}

// Gives the distance only when the slot's level is the last unlocked one; otherwise, or with no
// level data, the text names the level alone. Either variable may be null. They are filled before
// the matching translation is fetched.
std::string WeaponSlotUI::UnlockHintText(int slotIndex, LocalizationVariable* levelVariable,
                                         LocalizationVariable* distanceVariable) {
  const int s = WeaponSlotUnlocks::GetUnlockSlotLevel(slotIndex);
  const int c = WeaponSlotUnlocks::GetUnlockSlotCheckpoint(slotIndex);
  if (levelVariable) levelVariable->SetValue(std::to_string(s + 1));
  LevelController* levels = LevelController::instance();
  if (!levels || s != levels->lastUnlockedLevelNumber()) return SVLocalization::GetTranslation("UNLOCK_LEVEL");
  const auto& set = levels->mainLevelSet().levels;
  if (set.empty()) return SVLocalization::GetTranslation("UNLOCK_LEVEL");
  // Both positions are counted from 1 and clamped into their lists, so level 3 reads entry 2 and a
  // 0 reads the first entry. The clamps need a list with something in it, hence the checks for
  // empty ones; no rewards give a distance of 0.
  const auto& rewards = set[std::clamp(s - 1, 0, static_cast<int>(set.size()) - 1)].GetRewards(false);
  const float distance =
      rewards.empty() ? 0 : rewards[std::clamp(c - 1, 0, static_cast<int>(rewards.size()) - 1)].distance;
  if (distanceVariable) {
    // Rounded up to whole units: 120.2 is shown as 121.
    distanceVariable->SetValue(
        fmt::format("{}{}", static_cast<int>(std::ceil(distance)), SVLocalization::GetTranslation("DISTANCE_UNIT")));
  }
  return SVLocalization::GetTranslation("UNLOCK_LEVEL_AT");
}

void WeaponSlotUI::PlayUpgradeParticles() {
  if (_upgradeParticles) _upgradeParticles->Play();
}

void WeaponSlotUI::FlashWeapon(bool flashRed) {
  if (!_singleGrid || !_singleGridX) return;
  // A flash cut short may leave its outline lit, so the old tween is stopped and the other outline
  // hidden before this one starts from zero alpha.
  _gridFlashing.Kill();
  (flashRed ? _singleGrid : _singleGridX)->node().SetActive(false);
  Image& flash = flashRed ? *_singleGridX : *_singleGrid;
  flash.node().SetActive(true);
  flash.SetColor(flash.color().WithAlpha(0));
  Node* flashNode = &flash.node();
  // Four passes of 0.2 seconds, in, out, in, out, make two blinks in 0.8 seconds. An even count
  // ends on zero alpha, so hiding the node afterwards is not seen as a jump.
  _gridFlashing = UiTweens::Fade(flash, 1, 0.2f)
                      .SetLoops(4, Loop::Yoyo)
                      .OnComplete([flashNode] { flashNode->SetActive(false); }, flashNode);
}

// Grows to 1.15 and back in 0.35 seconds. The scale is put back to 1 first, because a pulse
// stopped halfway would otherwise become the size that the next one returns to.
void WeaponSlotUI::PulseWeapon() {
  Node& target = slotUI();
  Tweens::Kill(target);
  target.transform().SetLocalScale(1);
  Tweens::Scale(target, 1.15f, 0.175f).SetLoops(2, Loop::Yoyo);
}

}  // namespace sv
