/*
 * Turns presses, taps and drops on a boulder slot into opening the weapon panel or equipping a
 * weapon. A tap or drop may land on one slot and act on another: the handler asks
 * FindClosestItemSlot for the slot nearest the finger and falls back to itself when there is none.
 * The weapon in hand lives in one shared place, which OnDrop empties before it decides anything.
 * Drop then takes off the old weapon through DisableWeaponOnSlot, equips the new one and brings
 * analytics, list cards, sound and boulder up to date.
 */
#include "garage/screen/item_slot.h"

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/weapon_info_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/sound/sound_manager.h"
#include "ui/tutorials/tutorial_checker.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(ItemSlot);

namespace {

/// The weapon whose card is being dragged, for the slot it is dropped on.
struct DraggedWeapon {
  std::shared_ptr<Weapon> weapon;
};

constexpr float PRESSED_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.06f;
constexpr float PRESS_PITCH = 1.7f;

// Gives "none" for a null weapon or one without a variable, so the analytics event has text for
// both names even when the slot was empty.
std::string NameOf(const Weapon* weapon) {
  return weapon && weapon->weaponVariable() ? weapon->weaponVariable()->unlocalizedItemName : std::string("none");
}

}  // namespace

void ItemSlot::OnCreate() {
  Control::OnCreate();
  _weaponSlotUI = node().GetComponentInParent<WeaponSlotUI>();
  _garage = node().GetComponentInParent<GarageScreen>();
}

// Hands out a reference, not a copy, so that OnDrop can take the weapon and clear the shared place
// in one step.
std::shared_ptr<Weapon>& ItemSlot::draggedWeapon() { return Global<DraggedWeapon>().weapon; }

ItemSlot* ItemSlot::FindClosestItemSlot(Vec2 screenPoint, float radius) {
  BoulderUI* boulder = BoulderUI::Instance();
  const Canvas* canvas = boulder ? Canvas::Of(boulder->node()) : nullptr;
  if (!canvas) return nullptr;
  // The radius comes in design pixels but the pointer in screen pixels, so the canvas scale
  // converts it: a radius of 110 at scale 2 reaches 220.
  const float reach = radius * canvas->scaleFactor();
  ItemSlot* nearest = nullptr;
  // Distances stay squared, which saves a root. With a reach of 220 this starts at 48400: a slot
  // off by (150, 100) gives 32500 and is taken, one off by (200, 100) gives 50000 and is not.
  float best = reach * reach;
  for (WeaponSlotUI* view : boulder->weaponSlots()) {
    ItemSlot* slot = view->itemSlot();
    if (!slot || !slot->node().activeInHierarchy()) continue;
    const Vec2 offset = canvas->WorldToScreen(slot->node().transform().position()) - screenPoint;
    const float distance = offset.x * offset.x + offset.y * offset.y;
    // Ties go to the first.
    if (distance < best || (!nearest && distance <= best)) {
      best = distance;
      nearest = slot;
    }
  }
  return nearest;
}

void ItemSlot::SetWeapon(const std::shared_ptr<Weapon>& /*weapon*/) {
  const Inventory::Weapons& equipped = Inventory::activeInventory().equippedWeapons();
  const int index = _weaponSlotUI ? _weaponSlotUI->index : -1;
  // A slot without a view, or whose index lies past the equipped list, holds no weapon.
  _currentWeapon = index >= 0 && index < static_cast<int>(equipped.size()) ? equipped[index] : nullptr;
}

void ItemSlot::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!IsUsable()) return;
  SoundManager::PlaySound("ButtonClick", PRESS_PITCH);
  WeaponSlotUI* view = _weaponSlotUI.get();
  // A slot that unlocks soon still clicks but does not grow.
  if (!view || view->isUnlockSoon()) return;
  Node& pressed = view->slotUI();
  // The tween of an earlier release may still be running; it is stopped so that the two do not
  // pull the scale opposite ways.
  Tweens::Kill(pressed);
  Tweens::Scale(pressed, PRESSED_SCALE, PRESS_SECONDS).SetEase(Ease::OutCubic).Unscaled();
}

void ItemSlot::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  // Skips the checks of OnPointerDown, so a slot that became unusable while held still returns to
  // its normal size.
  if (WeaponSlotUI* view = _weaponSlotUI.get()) Tweens::Scale(view->slotUI(), 1, PRESS_SECONDS).Unscaled();
}

void ItemSlot::OnPointerClick(const PointerEvent& event) {
  if (!IsUsable()) return;
  ItemSlot* target = FindClosestItemSlot(event.position);
  (target ? target : this)->Tap();
}

void ItemSlot::OnDrop(const PointerEvent& event) {
  // Whatever becomes of it, the drag is over: a later gesture must not equip it.
  const std::shared_ptr<Weapon> weapon = std::exchange(draggedWeapon(), nullptr);
  if (!weapon || !event.dragged) return;
  ItemSlot* target = FindClosestItemSlot(event.position);
  (target ? target : this)->Drop(weapon);
}

void ItemSlot::Tap() {
  GarageScreen* garage = _garage.get();
  // Cargo has no group.
  const std::shared_ptr<InventorySlot> group = _currentWeapon && _currentWeapon->type() != WeaponType::Cargo
                                                   ? Inventory::activeInventory().GetInventorySlot(_currentWeapon.get())
                                                   : nullptr;
  if (!garage || !group || !garage->allowUpgrade) return;
  if (GarageTabController* tabs = garage->tabController(); tabs && tabs->activeScreen() != GarageTabScreen::Weapons) {
    if (GarageTab* weapons = tabs->GetTab(GarageTabScreen::Weapons)) weapons->ActivateTab();
  }
  if (WeaponInfoPopup* panel = garage->weaponInfoPopup()) panel->SetInfo(group);
  SoundManager::PlaySound("ButtonClick", false);
}

// Takes the weapon off, or gives false with it still in place. Every refusal comes before the
// first change, so the caller can stop on false with nothing to undo. An empty slot that passes
// the checks gives true.
bool ItemSlot::DisableWeaponOnSlot(bool isSwap) {
  GarageScreen* garage = _garage.get();
  if (!isSwap && garage && !garage->allowUnequip) {
    const WeaponVariable* variable = _currentWeapon ? _currentWeapon->weaponVariable().get() : nullptr;
    Log::Info("[ItemSlot] Not allowed to unequip:{}", variable ? variable->assetName() : std::string("NULL"));
    return false;
  }
  if (isSwap && garage && !garage->allowSwap) {
    Log::Info("[ItemSlot] Not allowed to swap.");
    return false;
  }
  WeaponSlotUI* view = _weaponSlotUI.get();
  if (_currentWeapon && _currentWeapon->type() == WeaponType::Cargo) {
    if (view) view->FlashWeapon(true);
    Log::Info("[ItemSlot] Failed to unequip cargo.");
    return false;
  }
  // The member is emptied before UnequipWeapon runs, while the local pointer keeps the weapon
  // alive for the card lookup below.
  if (const std::shared_ptr<Weapon> removed = std::exchange(_currentWeapon, nullptr)) {
    removed->UnequipWeapon(!isSwap);
    InventoryList* list = garage ? garage->inventoryList() : nullptr;
    if (InventorySlotDisplay* card = list ? list->GetSlot(*removed) : nullptr) card->PlayCountChangedAnimation();
  }
  if (view) view->FlashWeapon(false);
  // In a swap Drop plays this sound itself once the new weapon is on; here it would sound twice.
  if (!isSwap) SoundManager::PlaySound("weapon_install", true);
  return true;
}

bool ItemSlot::Drop(const std::shared_ptr<Weapon>& weapon) {
  if (!weapon) return false;
  // Copied first because DisableWeaponOnSlot empties the member, and the analytics below still
  // need the old weapon's name.
  const std::shared_ptr<Weapon> replaced = _currentWeapon;
  // An empty slot skips this call, so allowSwap only holds back drops onto a slot that has a
  // weapon.
  if (replaced && !DisableWeaponOnSlot(true)) return false;
  WeaponSlotUI* view = _weaponSlotUI.get();
  _currentWeapon = weapon;
  weapon->EquipWeapon(view ? view->index : 0, true);
  Inventory::activeInventory().didChangeBoulder = true;
  if (AnalyticsController::instance()) {
    AnalyticsController::tracker().TrackHexPartEquipped(NameOf(weapon.get()), NameOf(replaced.get()),
                                                        weapon->tierNumber(), weapon->power());
  }
  GarageScreen* garage = _garage.get();
  InventoryList* list = garage ? garage->inventoryList() : nullptr;
  if (InventorySlotDisplay* card = list ? list->GetSlot(*weapon) : nullptr) card->PlayCountChangedAnimation();
  SoundManager::PlaySound("weapon_install", true);
  BoulderUI* boulder = BoulderUI::Instance();
  if (boulder && boulder->grid()) boulder->grid()->HideGrid();
  // The equip redraws the boulder, so the slot to flash is the one now at this index.
  WeaponSlotUI* shown = boulder && view ? boulder->GetWeaponSlotByIndex(view->index) : nullptr;
  if (shown) shown->FlashWeapon(false);
  // The pages on how the weapon fires, the first time it is put on. The hand that the equip called up waits for them.
  if (const Ref<TutorialChecker> tutorials = TutorialChecker::instance(); tutorials && weapon->weaponVariable()) {
    // The callback may run after the garage screen is gone, so it holds a Ref and tests it again
    // instead of keeping the raw pointer.
    const auto next = [screen = Ref(garage)] {
      if (screen) screen->CheckNextPendingEvent(true);
    };
    if (tutorials->CheckTutorials(*weapon->weaponVariable(), next) && garage) garage->CancelHandAnimation();
  }
  return true;
}

}  // namespace sv
