/*
 * Runs a visit to the garage, from the subscriptions made on entry to the clean-up on leaving, and
 * picks the free upgrade offers. SetActive resets the page and listens to the inventory, the
 * weapon panel and the tabs; the start of the show animation sets the tutorial limits, and its end
 * looks for the next step. SetInactive, OnHideAnimationStart and OnDisable overlap in what they
 * undo, so their steps have to bear being repeated. The offers do not depend on a visit: they go
 * into the save under two keys.
 */
#include "garage/screen/garage_screen.h"

#include <array>

#include "core/save/save_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/screen/boulder_positioner.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/machine_stat_list.h"
#include "garage/screen/weapon_info_popup.h"
#include "run/progress/streaks.h"
#include "ui/screens/ui_controller.h"
#include "ui/transitions/object_transition.h"
#include "ui/widgets/boulder_overlay.h"
#include "weapons/model/weapon.h"

namespace sv {

SV_COMPONENT(GarageScreen);

namespace {

/// The stats whose upgrade may be offered, in the order in which they are tried.
constexpr std::array FREE_UPGRADE_STATS = {MachineStatType::Fuel, MachineStatType::CoinMultiplier,
                                           MachineStatType::MassMultiplier, MachineStatType::PassiveDamage,
                                           MachineStatType::TorqueIntensityMultiplier};

// A stat that is missing or has no template counts as maxed, so it is never offered.
bool IsStatMaxed(MachineStatType type) {
  const std::shared_ptr<MachineStat> stat = Inventory::activeInventory().GetMachineStat(type);
  return !stat || !stat->variable || stat->variable->isMaxLevel();
}

int ValueOr(const std::shared_ptr<IntVariable>& variable, int fallback) {
  return variable ? variable->Value() : fallback;
}

}  // namespace

// The first garage active in the hierarchy wins at once. While none is, the first main garage
// found is the answer, so a hidden event garage is never returned.
GarageScreen* GarageScreen::Current() {
  GarageScreen* main = nullptr;
  for (GarageScreen* garage : Scenes::FindAll<GarageScreen>(Include::Inactive)) {
    if (garage->node().activeInHierarchy()) return garage;
    if (!main && garage->type == ScreenType::MainGarage) main = garage;
  }
  return main;
}

GarageTabController* GarageScreen::tabController() const { return _tabController.get(); }
MachineStatInfoPopup* GarageScreen::machineStatInfoPopup() const { return _machineStatInfoPopup.get(); }
WeaponInfoPopup* GarageScreen::weaponInfoPopup() const { return _weaponInfoPopup.get(); }
RectTransform* GarageScreen::actionButtonsContainer() const { return _actionButtonsContainer.get(); }
BoulderPositioner* GarageScreen::boulderPositioner() const { return _boulderPositioner.get(); }
BoulderOverlay* GarageScreen::partialBoulderOverlay() const { return _partialBoulderOverlay.get(); }

void GarageScreen::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields("bg", _bg);
  fields("tabController", _tabController);
  fields("machineStatInfoPopup", _machineStatInfoPopup);
  fields("weaponInfoPopup", _weaponInfoPopup);
  fields("actionButtonsContainer", _actionButtonsContainer);
  fields("backButton", _backButton);
  fields("goButton", _goButton);
  fields("boulderPositioner", _boulderPositioner);
  fields("partialBoulderOverlay", _partialBoulderOverlay);
  fields("freeAdUpgradeEnabled", _freeAdUpgradeEnabled);
  fields("freeAdUpgradeNumGamesFirst", _freeAdUpgradeNumGamesFirst);
  fields("freeAdUpgradeNumGamesInterval", _freeAdUpgradeNumGamesInterval);
  DescribeTutorials(fields);
  fields.Action("OnSystemBack", [this] { OnSystemBack(); });
  fields.Action("ClickBG", [this] { ClickBG(); });
}

void GarageScreen::OnCreate() {
  // Remembered as the place to which SetActive returns the buttons on each entry, wherever they
  // were moved in between.
  if (_actionButtonsContainer) _actionButtonsDefaultPosition = _actionButtonsContainer->anchoredPosition();
}

// The component can be disabled without SetInactive, and neither the subscription nor the guided
// routine may outlive that.
void GarageScreen::OnDisable() {
  UnsubscribeFromInventory();
  EndTutorialRoutine();
}

void GarageScreen::SetActive(bool animate) {
  // Stays true until OnShowAnimationComplete has looked for the next step.
  _isTransitioning = true;
  _isLeaving = false;
  UIScreen::SetActive(animate);
  if (_actionButtonsContainer) _actionButtonsContainer->SetAnchoredPosition(_actionButtonsDefaultPosition);
  // The tab handler is subscribed further down and SetInactive removes it, so on a normal entry
  // this reset does not reach OnTutorialTabChange.
  if (_tabController) _tabController->SetScreenImmediate(GarageTabScreen::Stats);
  // The old inventory has to be released before _shownInventory is replaced, or its subscription
  // could no longer be found and removed.
  UnsubscribeFromInventory();
  _shownInventory = &Inventory::activeInventory();
  _shownInventory->EventEquippedChange.Subscribe(this, &GarageScreen::OnEquippedWeaponsChange);
  if (WeaponInfoPopup* panel = _weaponInfoPopup.get()) {
    // Each event is unsubscribed before it is subscribed, so a second SetActive without a
    // SetInactive does not make the handlers run twice.
    panel->EventPopupOpen.Unsubscribe(this);
    panel->EventPopupClose.Unsubscribe(this);
    panel->EventPopupOpen.Subscribe(this, &GarageScreen::OnWeaponInfoPopupOpen);
    panel->EventPopupClose.Subscribe(this, &GarageScreen::OnWeaponInfoPopupClose);
  }
  if (_tabController) {
    _tabController->EventTabChange.Unsubscribe(this);
    _tabController->EventTabChange.Subscribe(this, &GarageScreen::OnTutorialTabChange);
  }
}

// The reference itself is kept: OnHideAnimationStart needs it to clear the new marks on the
// inventory that was shown.
void GarageScreen::UnsubscribeFromInventory() {
  // The one it listened to: the hub switches event mode off before this garage hides.
  if (_shownInventory) _shownInventory->EventEquippedChange.Unsubscribe(this);
}

void GarageScreen::OnWeaponInfoPopupOpen() {
  if (_goButton) _goButton->SetActive(false);
}

void GarageScreen::OnWeaponInfoPopupClose() {
  if (_goButton) _goButton->SetActive(true);
  // The buy tutorial leaves the list locked on its card until the panel is done with.
  if (_inventoryList) {
    _inventoryList->UnhighlightCurrentSlot();
    _inventoryList->SetScrollRectEnabled(true);
  }
  // Closing the panel takes the same path as a change of equipment, so the garage reacts to both
  // alike.
  OnEquippedWeaponsChange();
}

void GarageScreen::SetInactive(bool animate) {
  _isLeaving = true;
  EndTutorialRoutine();
  if (_tabController) _tabController->EventTabChange.Unsubscribe(this);
  UIScreen::SetInactive(animate);
  UnsubscribeFromInventory();
  if (WeaponInfoPopup* panel = _weaponInfoPopup.get()) {
    panel->EventPopupOpen.Unsubscribe(this);
    panel->EventPopupClose.Unsubscribe(this);
  }
}

void GarageScreen::OnShowAnimationStart() {
  UIScreen::OnShowAnimationStart();
  if (_bg) _bg->SetActive(false);
  // The limits on the player are set while the garage is still coming in, whereas the steps
  // themselves wait for the end of the animation.
  SetupTutorial();
}

void GarageScreen::OnShowAnimationComplete() {
  UIScreen::OnShowAnimationComplete();
  // The flag falls only after this call, so whatever runs inside it still sees isTransitioning()
  // as true.
  CheckNextPendingEvent(true);
  _isTransitioning = false;
}

void GarageScreen::OnHideAnimationStart() {
  UIScreen::OnHideAnimationStart();
  if (_bg) _bg->SetActive(false);
  // Raised before the panels are hidden, so a close handler that runs from here finds it set.
  _isLeaving = true;
  CancelHandAnimation();
  EndTutorialRoutine();
  _hasCurrentEvent = false;
  if (_machineStatInfoPopup && _machineStatInfoPopup->isShown()) _machineStatInfoPopup->HidePopup();
  if (_weaponInfoPopup && _weaponInfoPopup->isShown()) _weaponInfoPopup->HidePopup();
  if (BoulderUI* boulder = BoulderUI::Instance()) boulder->SetWeaponSlotsNew(false);
  (_shownInventory ? *_shownInventory : Inventory::activeInventory()).SetWeaponsAsNotNew();
  ClearSeenCosmetics();
}

void GarageScreen::ClearSeenCosmetics() {
  GarageTabController* tabs = _tabController.get();
  const auto cosmetics = CosmeticLoader::instance();
  if (!tabs || !cosmetics) return;
  for (const GarageTabScreen screen : {GarageTabScreen::CosmeticsPilot, GarageTabScreen::CosmeticsParticles}) {
    const GarageTab* tab = tabs->GetTab(screen);
    // One opened page is enough, because a single call clears the marks of all cosmetics. If
    // neither page was opened, the marks stay for the next visit.
    if (tab && tab->didOpen()) return cosmetics->SetAllCosmeticsNotNew();
  }
}

void GarageScreen::OnSystemBack() {
  // Both states are read before anything is hidden, so closing one panel cannot change the
  // decision about the other. If both are open, one press closes both and the garage stays.
  const bool statPanelShown = _machineStatInfoPopup && _machineStatInfoPopup->isShown();
  const bool weaponPanelShown = _weaponInfoPopup && _weaponInfoPopup->isShown();
  if (!statPanelShown && !weaponPanelShown) {
    if (const Ref<UIController> ui = UIController::instance()) ui->SetActiveScreen(ScreenType::SagaMap);
    return;
  }
  if (weaponPanelShown) _weaponInfoPopup->HidePopup();
  if (statPanelShown) _machineStatInfoPopup->HidePopup();
}

// The back and go buttons are hidden whatever the four permissions are; SetNormalMode brings them
// back and lifts the limits.
void GarageScreen::SetTutorialMode(bool allowInfoNow, bool allowSwapNow, bool allowUnequipNow, bool allowUpgradeNow) {
  allowInfo = allowInfoNow;
  allowSwap = allowSwapNow;
  allowUnequip = allowUnequipNow;
  allowUpgrade = allowUpgradeNow;
  if (_backButton) _backButton->SetActive(false);
  if (_goButton) _goButton->SetActive(false);
}

void GarageScreen::SetNormalMode(bool resetTransforms) {
  allowInfo = allowSwap = allowUnequip = allowUpgrade = true;
  isForcedUpgrade = isForcedPurchase = false;
  for (const Ref<Node>& button : {_backButton, _goButton}) {
    if (!button) continue;
    button->SetActive(true);
    if (!resetTransforms) continue;
    // Being active is not enough for a button whose transition left it in another state, so on
    // request each transition is set to its shown state.
    for (ObjectTransition* transition : button->GetComponents<ObjectTransition>()) transition->SetTransformShown();
  }
}

void GarageScreen::ClickBG() {
  if (EventBGClick.hasListeners()) EventBGClick.Raise();
}

// With first 5 and interval 3 the runs 5, 8 and 11 are due: 11 - 5 = 6 divides by 3, while run 4
// is too early. An interval of 0 means one offer, at run 5 exactly, and is tested apart because it
// cannot be a divisor.
bool GarageScreen::IsFreeUpgradeDue(int numGames, int first, int interval) {
  if (numGames < first) return false;
  const int difference = numGames - first;
  return interval == 0 ? difference == 0 : difference % interval == 0;
}

// The two offers live differently. A stat offer is kept from run to run until its stat is maxed or
// its key is removed, whereas a weapon offer is dropped and, on a due run, drawn anew at each
// call.
void GarageScreen::SetupFreeAdUpgrades() {
  const int n = Streaks::numGames();
  const bool due =
      ValueOr(_freeAdUpgradeEnabled, 0) != 0 &&
      IsFreeUpgradeDue(n, ValueOr(_freeAdUpgradeNumGamesFirst, 0), ValueOr(_freeAdUpgradeNumGamesInterval, 0));
  if (SaveController::HasKey(FREE_BOULDER_UPGRADE_TYPE_KEY)) {
    const int stored = SaveController::GetInt(FREE_BOULDER_UPGRADE_TYPE_KEY, -1);
    const auto known = std::ranges::find(FREE_UPGRADE_STATS, static_cast<MachineStatType>(stored));
    // A stored number outside the list, or a stat that has since reached its maximum, can no
    // longer be offered. This is checked on runs that are not due as well.
    if (known == FREE_UPGRADE_STATS.end() || IsStatMaxed(*known))
      SaveController::DeleteKey(FREE_BOULDER_UPGRADE_TYPE_KEY);
  }
  // An offer that passed the check above is left alone, so a due run does not swap it for another.
  if (due && !SaveController::HasKey(FREE_BOULDER_UPGRADE_TYPE_KEY)) {
    const int count = static_cast<int>(FREE_UPGRADE_STATS.size());
    // A random start with a walk around the list tries each stat once: of five, a start of 3 tries
    // 3, 4, 0, 1 and 2. If all are maxed, no key is written.
    const int start = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
      const MachineStatType type = FREE_UPGRADE_STATS[(start + i) % count];
      if (IsStatMaxed(type)) continue;
      // The enum's number goes into the save, so renumbering MachineStatType would turn a stored
      // offer into one for another stat.
      SaveController::SetInt(FREE_BOULDER_UPGRADE_TYPE_KEY, static_cast<int>(type), SaveLocation::LocalOnly);
      break;
    }
  }
  if (SaveController::HasKey(FREE_WEAPON_UPGRADE_WEAPON_KEY)) SaveController::DeleteKey(FREE_WEAPON_UPGRADE_WEAPON_KEY);
  // The return comes after the removals, so a run that is not due still clears a stale stat offer
  // and the last weapon offer.
  if (!due) return;
  Inventory::Weapons candidates = Inventory::activeInventory().GetHighestTierUpgradableWeapons();
  // With nothing to upgrade there is nothing to draw from, and the key stays unset.
  if (candidates.empty()) return;
  const auto& weapon = Random::Pick(candidates);
  // The weapon's type is stored, not the single weapon, so the offer does not tell apart two
  // weapons of one type.
  SaveController::SetInt(FREE_WEAPON_UPGRADE_WEAPON_KEY, static_cast<int>(weapon->type()), SaveLocation::LocalOnly);
}

}  // namespace sv
