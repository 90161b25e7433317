// The garage's chain of pending events and its guided tutorials.

#include <algorithm>

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/backend/nickname_input_popup.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/tutorial_hand_equip.h"
#include "garage/screen/weapon_info_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "liveops/events/event_info.h"
#include "liveops/events/event_info_popup.h"
#include "liveops/events/events_controller.h"
#include "run/level_controller.h"
#include "run/progress/streaks.h"
#include "ui/localization/localization.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/tutorials/tutorial_checker.h"
#include "ui/tutorials/tutorial_conditions.h"
#include "ui/widgets/boulder_overlay.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

namespace {

constexpr float VIGNETTE_SECONDS = 0.5f;
/// Only early in the campaign is a player shown how to put a weapon on.
constexpr int LAST_LEVEL_TO_FORCE_EQUIP = 10;

// A missing panel, offer or variable counts as no. PlayBuyTutorial asks this both to wait for the
// view and, after the waits, to see whether the player is still on it.
bool IsBuyViewOf(const WeaponInfoPopup* panel, WeaponType type) {
  if (!panel || !panel->isOpenOrOpening()) return false;
  const WeaponTierInfo* offer = panel->activeUnownedWeapon().get();
  return offer && offer->weaponVariable && offer->weaponVariable->weaponType == type;
}

/// The panel shows an owned weapon that can still go up a level.
bool IsUpgradeViewOpen(const WeaponInfoPopup* panel) {
  if (!panel || !panel->isOpenOrOpening()) return false;
  const InventorySlot* group = panel->activeSlot().get();
  return group && !group->weapons().empty() && !group->anyWeapon()->isMaxLevel();
}

}  // namespace

void GarageScreen::DescribeTutorials(Fields& fields) {
  fields("inventoryList", _inventoryList);
  fields("handEquip", _handEquip);
  fields("fullBoulderOverlay", _fullBoulderOverlay);
  fields("weaponsScrollRect", _weaponsScrollRect);
  fields("buyTutorial", _buyTutorial);
  fields("unlockSlotSoonTutorial", _unlockSlotSoonTutorial);
  fields("lossTutorial", _lossTutorial);
  fields("loseStreakTutorial", _loseStreakTutorial);
  fields("weaponVignetteGroup", _weaponVignetteGroup);
  fields("weaponVignetteContainer", _weaponVignetteContainer);
  fields("infoVignetteGroup", _infoVignetteGroup);
  fields("infoVignetteContainer", _infoVignetteContainer);
  fields("weaponUnlockAnimationController", _weaponUnlockAnimationController);
  fields("weaponIconAnimation", _weaponIconAnimation);
  fields("weaponNameAnimation", _weaponNameAnimation);
  fields("overlayWeaponName", _overlayWeaponName);
}

InventoryList* GarageScreen::inventoryList() const { return _inventoryList.get(); }
TutorialHandEquip* GarageScreen::handEquip() const { return _handEquip.get(); }
BoulderOverlay* GarageScreen::fullBoulderOverlay() const { return _fullBoulderOverlay.get(); }
TutorialConditions* GarageScreen::unlockSlotSoonTutorial() const { return _unlockSlotSoonTutorial.get(); }
bool GarageScreen::isTutorialRoutineRunning() const { return _routineTutorial && _tutorialRoutine.isRunning(); }

// Due means active in the scene, at the right level and with its key unset. SetupTutorial and
// CheckNextPendingEvent both use it for the purchase and the free upgrades, so the mode chosen on
// entry fits the lesson started later.
bool GarageScreen::IsPending(const TutorialConditions* tutorial) const {
  return tutorial && tutorial->node().activeInHierarchy() && tutorial->IsCorrectLevel() && !tutorial->IsKeySet();
}

bool GarageScreen::IsWeaponsTabUsable() const {
  if (!_tabController || _tabController->activeScreen() != GarageTabScreen::Weapons) return false;
  const GarageTab* tab = _tabController->GetTab(GarageTabScreen::Weapons);
  return !tab || !tab->isLocked();
}

bool GarageScreen::IsLeaving() const { return _isLeaving || !node().activeInHierarchy(); }

// Choosing how far the player may go.

void GarageScreen::SetupTutorial() {
  using TutorialState = StateController::TutorialState;
  // Chooses the screen's mode and the forced flags. The lesson itself starts later, in
  // CheckNextPendingEvent, which goes through the lessons in the same order: purchase, free
  // upgrade, loss, equipping.
  const LevelController* levels = LevelController::instance();
  const bool lost = StateController::didLoseLastGame();
  // Without a configured value the threshold is 0, which any streak meets. With 3, a streak of 2
  // is passed over and one of 3 brings the forced upgrade.
  const int streakHelp = levels && levels->loseStreakHelp ? levels->loseStreakHelp->Value() : 0;
  const Ref<TutorialChecker> tutorials = TutorialChecker::instance();
  const bool freeUpgradeDue = tutorials && std::ranges::any_of(tutorials->GetTutorialsWithFreeUpgrades(),
                                                               [this](const auto& t) { return IsPending(t.get()); });
  const auto keyUnset = [](const Ref<TutorialConditions>& tutorial) { return tutorial && !tutorial->IsKeySet(); };
  // Each case takes its turn in this order, though the first and the fourth do the same.
  if (StateController::GetTutorialState() == TutorialState::Garage) {  // NOLINT(bugprone-branch-clone)
    SetTutorialMode(false, false, false, false);
  } else if (IsPending(_buyTutorial.get())) {
    isForcedPurchase = true;
    SetTutorialMode(true, false, false, false);
  } else if (freeUpgradeDue || (lost && keyUnset(_lossTutorial)) ||
             (lost && keyUnset(_loseStreakTutorial) && Streaks::loseStreak() >= streakHelp)) {
    isForcedUpgrade = true;
    SetTutorialMode(true, false, false, true);
  } else if (ShouldForceEquipWeapon()) {
    SetTutorialMode(false, false, false, false);
  } else {
    SetNormalMode(false);
  }
}

bool GarageScreen::ShouldForceEquipWeapon() const {
  LevelController* levels = LevelController::instance();
  // Level 10 as the last one unlocked still forces equipping, level 11 does not. Without a
  // LevelController the level is not considered.
  if (levels && levels->lastUnlockedLevelNumber() > LAST_LEVEL_TO_FORCE_EQUIP) return false;
  const Inventory& inventory = Inventory::activeInventory();
  return inventory.HasFreeEquipSlot() && !inventory.GetUnequippedWeapons().empty();
}

// The chain.

bool GarageScreen::AskForNickname() {
  // Returns true when the popup is up and the chain has to wait for its callback; false, with a
  // name already set or no popup to show, lets the chain go on.
  const BackendLoader* backend = BackendLoader::instance();
  if (backend && backend->hasDisplayName()) return false;
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<NicknameInputPopup> popup = popups ? popups->nicknameInputPopup() : nullptr;
  if (!popup) return false;
  // Event boards show names: without one the player goes back to the map.
  popup->Show(SVLocalization::GetTranslation("NICKNAME_REQUIRED"), [self = Ref(this)](bool isSet) {
    if (!self) return;
    if (isSet) return self->CheckNextPendingEvent(true);
    if (const Ref<UIController> ui = UIController::instance()) ui->SetActiveScreen(ScreenType::SagaMap);
  });
  return true;
}

bool GarageScreen::IntroduceEvent() {
  if (SaveController::GetInt(EventsController::HAS_SHOWN_EVENT_INFO_KEY) != 0) return false;
  const EventsController* events = EventsController::instance();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<EventInfoPopup> popup = popups ? popups->eventInfoPopup() : nullptr;
  if (!events || !events->eventInfo() || !popup) {
    Log::Warning("[GarageScreen] No event, or no popup, to introduce the event with.");
    return false;
  }
  // Stored before the popup opens, so the introduction does not come again if the game ends while
  // it is up. The failed case above leaves the key unset, and the next visit tries again.
  SaveController::SetInt(EventsController::HAS_SHOWN_EVENT_INFO_KEY, 1, SaveLocation::LocalOnly);
  popup->Show(*events->eventInfo(), [self = Ref(this)] {
    if (self) self->CheckNextPendingEvent(true);
  });
  return true;
}

// Walks the pending steps in a fixed order and starts the first that is due: nickname, the
// checker's tutorials, the event's introduction, the guided purchase, a free upgrade, the loss
// lesson, then forced equipping. A step that ends calls back here with true, so each call moves
// the chain on by one step. Meanwhile _hasCurrentEvent turns away calls made with false. When
// nothing is due, the flag is released and the screen goes to normal mode.
void GarageScreen::CheckNextPendingEvent(bool clearCurrentEvent) {
  // A page slide that ends after the player left must not run the chain over the hub.
  if (IsLeaving()) return;
  if (const Ref<PopupController> popups = PopupController::instance(); popups && popups->numActivePopups() > 0) return;
  if (clearCurrentEvent) {
    _hasCurrentEvent = false;
  } else if (_hasCurrentEvent) {
    return Log::Info("[GarageScreen] Already has a current event!");
  }
  _hasCurrentEvent = true;
  if (StateController::isEventMode() && AskForNickname()) return;
  const GarageTabScreen tab = _tabController ? _tabController->activeScreen() : GarageTabScreen::None;
  const GarageTab* weaponsTab = _tabController ? _tabController->GetTab(GarageTabScreen::Weapons) : nullptr;
  const bool isWeaponsLocked = weaponsTab && weaponsTab->isLocked();
  const bool isWeaponsUsable = IsWeaponsTabUsable();
  const auto next = [self = Ref(this)] {
    if (self) self->CheckNextPendingEvent(true);
  };

  if (const Ref<TutorialChecker> tutorials = TutorialChecker::instance()) {
    if (tutorials->CheckTutorials(next)) return;
  }
  if (type == ScreenType::EventGarage && IntroduceEvent()) return;

  if (isWeaponsUsable && IsPending(_buyTutorial.get())) {
    // One guided purchase at a time: a panel closing or an equip leaves it to go on.
    if (_routineTutorial == _buyTutorial && isTutorialRoutineRunning()) return;
    if (!_buyTutorial->HasShownBefore()) return _buyTutorial->ForceShowPopup(next);
    return StartTutorialRoutine(*_buyTutorial, true);
  }

  if (isWeaponsUsable && type == ScreenType::MainGarage) {
    if (const Ref<TutorialChecker> tutorials = TutorialChecker::instance()) {
      for (const Ref<TutorialConditions>& tutorial : tutorials->GetTutorialsWithFreeUpgrades()) {
        if (!IsPending(tutorial.get())) continue;
        if (_routineTutorial == tutorial && isTutorialRoutineRunning()) return;
        Log::Info("[GarageScreen] Starting Free Upgrade Tutorial: {}", tutorial->node().name());
        return StartTutorialRoutine(*tutorial, false);
      }
    }
  }

  const bool isLossDue = type == ScreenType::MainGarage && StateController::didLoseLastGame() && _lossTutorial &&
                         !_lossTutorial->IsKeySet();
  // Its pages send the player to the Weapons page, where the lesson goes on; the garage opens on another.
  if (isLossDue && !isWeaponsUsable && !isWeaponsLocked && !_lossTutorial->HasShownBefore()) {
    return _lossTutorial->ForceShowPopup(next);
  }
  if (isWeaponsUsable && isLossDue) {
    const WeaponInfoPopup* panel = _weaponInfoPopup.get();
    const bool isPanelOpen = panel && panel->node().activeSelf();
    Log::Info("Weapon Info is Open: {}", isPanelOpen ? "True" : "False");
    const InventorySlot* shown = isPanelOpen ? panel->activeSlot().get() : nullptr;
    // A weapon at its top level cannot serve the lesson on upgrading. With one in the open panel
    // the loss lesson is put off, its key still unset, and the walk goes on.
    const bool isShownMaxed = shown && !shown->weapons().empty() && shown->anyWeapon()->isMaxLevel();
    if (!isShownMaxed) {
      if (_routineTutorial == _lossTutorial && isTutorialRoutineRunning()) return;
      if (!_lossTutorial->HasShownBefore()) return _lossTutorial->ForceShowPopup(next);
      Log::Info("[GarageScreen] CheckNextEvent - LossTutorial");
      return StartTutorialRoutine(*_lossTutorial, false);
    }
  }

  // Forced equipping, on the Weapons page only.
  if (tab != GarageTabScreen::Weapons || isWeaponsLocked) {
    _hasCurrentEvent = false;
    return SetNormalMode(false);
  }
  if (_weaponInfoPopup && _weaponInfoPopup->isOpenOrOpening()) return;
  Inventory& inventory = Inventory::activeInventory();
  TutorialHandEquip* hand = _handEquip.get();
  const bool isHandBusy = hand && (hand->isAnimating() || hand->isAnimationQueued());
  // Trial weapons come before the rest, and need neither a free slot nor an idle hand.
  if (const Inventory::Weapons trials = inventory.GetUnequippedTrialWeapons(); !trials.empty()) {
    SetTutorialMode(false, true, false, false);
    if (hand) hand->PlayWeaponAnimation(trials.front()->type(), 0, true, true, true);
    return;
  }
  const Inventory::Weapons unequipped = inventory.GetUnequippedWeapons();
  const Machine* machine = inventory.equippedMachine().get();
  // The first lesson on swapping: two unlocked slots, both full, and one more weapon owned. It can
  // come up again until OnEquippedWeaponsChange stores the key.
  if (!inventory.HasFreeEquipSlot() && unequipped.size() == 1 && machine && machine->numUnlockedSlots() == 2 &&
      SaveController::GetInt(FIRST_NEW_WEAPON_FORCE_EQUIP_KEY) == 0 && !isHandBusy) {
    const std::shared_ptr<Weapon>& weapon = unequipped.front();
    InventorySlotDisplay* card = _inventoryList ? _inventoryList->GetSlot(*weapon) : nullptr;
    if (hand && card && weapon->weaponVariable()) {
      hand->PlayAnimation(RectTransform::Of(card->node()), *weapon->weaponVariable(), 0, true, false, true);
    }
    // Tells OnEquippedWeaponsChange that the next equip change answers this hint and may store its
    // key.
    _isForcingEquipNewWeapon = true;
    return;
  }
  if (inventory.HasFreeEquipSlot() && !unequipped.empty() && !isHandBusy) {
    const std::shared_ptr<Weapon>& weapon = unequipped.front();
    InventorySlotDisplay* card = _inventoryList ? _inventoryList->GetSlot(*weapon) : nullptr;
    if (hand && card && weapon->weaponVariable()) {
      hand->PlayAnimation(RectTransform::Of(card->node()), *weapon->weaponVariable(), 0, false, false, true);
    }
    return;
  }
  _hasCurrentEvent = false;
  SetNormalMode(false);
}

// Equipping is the player's answer to the hand, so the walk goes on from here. Changes made while
// another page is in front are ignored.
void GarageScreen::OnEquippedWeaponsChange() {
  if (!_tabController || _tabController->activeScreen() != GarageTabScreen::Weapons) return;
  if (_isForcingEquipNewWeapon) {
    SaveController::SetInt(FIRST_NEW_WEAPON_FORCE_EQUIP_KEY, 1, SaveLocation::LocalAndCloud);
  }
  if (StateController::IsTutorialActive()) {
    // Taking the last weapon off is an equip change too, and must not end the tutorial.
    if (Inventory::activeInventory().GetNumEquippedWeapons() <= 0) return;
    CancelHandAnimation();
    StateController::SetTutorialState(StateController::TutorialState::Done);
  }
  CancelHandAnimation();
  CheckNextPendingEvent(true);
}

void GarageScreen::CancelHandAnimation() {
  TutorialHandEquip* hand = _handEquip.get();
  if (!hand) return;
  // A request still waiting for the screen would play later, over whatever page is in front by then.
  hand->DropQueuedAnimation();
  if (!hand->isAnimating()) return;
  if (_weaponsScrollRect) _weaponsScrollRect->SetEnabled(true);
  hand->StopAnimation();
}

void GarageScreen::OnTutorialTabChange(GarageTabScreen /*oldScreen*/, GarageTabScreen newScreen) {
  if (newScreen == GarageTabScreen::Weapons) return;
  CancelHandAnimation();
  // A lesson needs the Weapons page, so leaving that page ends it. Its key stays unset, and
  // CheckNextPendingEvent can start it afresh once the player is back.
  if (_routineTutorial) {
    EndTutorialRoutine();
    _hasCurrentEvent = false;
    SetNormalMode(false);
  }
}

// The guided purchase and upgrade.

void GarageScreen::StartTutorialRoutine(TutorialConditions& tutorial, bool isPurchase) {
  EndTutorialRoutine();
  const Ref<TutorialConditions> checker = &tutorial;
  const auto finishAtOnce = [&] {
    // Marked complete first: otherwise CheckNextPendingEvent would find the same lesson pending
    // and come straight back here.
    tutorial.SetAsComplete();
    CheckNextPendingEvent(true);
  };
  if (isPurchase) {
    const std::shared_ptr<WeaponVariable> weapon = WeaponController::GetWeapon(tutorial.weaponToBuy);
    // Nothing of it is for sale any more: bought elsewhere, or never sold.
    if (!weapon || !_inventoryList || !_inventoryList->GetSlot(*weapon)) {
      Log::Info("[GarageScreen] {} is not for sale: the lesson on buying is over.", EnumName(tutorial.weaponToBuy));
      return finishAtOnce();
    }
    // Set before the start, as ClaimTutorialPayment and the top-up methods find the lesson, and
    // with it the key they pay under, through this member.
    _routineTutorial = checker;
    _tutorialRoutine = StartRoutine(PlayBuyTutorial(checker));
    return;
  }
  _routineTutorial = checker;
  _tutorialRoutine = StartRoutine(PlayUpgradeTutorial(checker));
}

void GarageScreen::EndTutorialRoutine() {
  const bool wasRunning = _routineTutorial != nullptr;
  _tutorialRoutine.Stop();
  _tutorialRoutine = RoutineHandle();
  _routineTutorial = nullptr;
  // A stopped routine does not get to its own clean-up, so its subscriptions are dropped here.
  if (WeaponInfoPopup* panel = _weaponInfoPopup.get()) {
    panel->EventWeaponPurchase.Unsubscribe(this);
    panel->EventWeaponsUpgrade.Unsubscribe(this);
  }
  HideVignettes();
  ShowBoulderOverlay(false);
  // SetupTutorial sets the forced flags before the first routine starts, and StartTutorialRoutine
  // calls this method on the way. Returning here when no lesson was running keeps those flags, and
  // the list's scrolling, as they are.
  if (!wasRunning) return;
  if (_inventoryList) {
    _inventoryList->UnhighlightCurrentSlot();
    _inventoryList->SetScrollRectEnabled(true);
  }
  forceSelectWeapon = nullptr;
  isForcedPurchase = false;
  isForcedUpgrade = false;
}

// Gives out a lesson's payment once: the first call returns true, later ones false. The claim is
// stored before anything is paid, so a caller that gets true has to add the coins.
bool GarageScreen::ClaimTutorialPayment() {
  if (!_routineTutorial) return false;
  // Stored in the same save as the coins it pays: a lesson left midway, for a run or by the game's end, or cut off
  // by a crash, pays nothing when it is taken up again.
  const std::string paidKey = _routineTutorial->key + std::string(TUTORIAL_PAID_SUFFIX);
  if (SaveController::GetInt(paidKey) == 1) return false;
  SaveController::SetInt(paidKey, 1, SaveLocation::LocalAndCloud);
  return true;
}

// True when the caller should make up the price of the lesson's own weapon. A true answer has
// already used up the claim, so ask only when about to pay.
bool GarageScreen::TakeForcedPurchaseTopUp(const WeaponTierInfo& offer) {
  if (!isForcedPurchase || !_routineTutorial || !offer.weaponVariable) return false;
  if (offer.weaponVariable->weaponType != _routineTutorial->weaponToBuy) return false;
  CoinsController* coins = CoinsController::instance();
  if (!coins) return false;
  const WeaponTierInfo::Cost cost = offer.GetCurrencyCost();
  CurrencyTracker& tracker = cost.currency == CurrencyType::Gem          ? coins->gems()
                             : cost.currency == CurrencyType::EventCoins ? coins->eventCoins()
                                                                         : coins->coins();
  // The wallet is tested first, because asking for the claim uses it up. At a cost of 200, a
  // balance of 150 takes the claim, while a balance of 200 leaves it for later.
  return tracker.Get() < cost.amount && ClaimTutorialPayment();
}

// Draws on the same claim as PlayUpgradeTutorial, which asks for it once the panel is open on a
// weapon that can be upgraded. Whichever asks first gets it and the other is refused.
bool GarageScreen::TakeForcedUpgradeTopUp(int cost) {
  CoinsController* coins = CoinsController::instance();
  return isForcedUpgrade && coins && coins->activeCoins().Get() < cost && ClaimTutorialPayment();
}

void GarageScreen::ShowBoulderOverlay(bool shown) {
  // The weapon panel shows the same overlay for its own ends: take down only what the lesson put up.
  if (!_fullBoulderOverlay || shown == _isBoulderOverlayShown) return;
  _isBoulderOverlayShown = shown;
  shown ? _fullBoulderOverlay->Show(true) : _fullBoulderOverlay->Hide();
}

void GarageScreen::ShowVignette(CanvasGroup* group) {
  if (!group) return;
  // A fade-out may still be running on the group, as PlayUpgradeTutorial starts one; it would pull
  // against the fade-in.
  Tweens::Kill(*group);
  group->SetAlpha(0);
  group->node().SetActive(true);
  UiTweens::Fade(*group, 1, VIGNETTE_SECONDS);
}

void GarageScreen::HideVignettes() {
  for (CanvasGroup* group : {_weaponVignetteGroup.get(), _infoVignetteGroup.get()}) {
    if (!group) continue;
    Tweens::Kill(*group);
    group->node().SetActive(false);
  }
}

void GarageScreen::SetInfoVignetteTarget(const RectTransform& target) {
  RectTransform* frame = _infoVignetteContainer.get();
  if (!frame) return;
  frame->transform().SetPosition(target.worldCenter());
  frame->SetWidth(target.width());
}

// Guides the player from the weapon's card to the buy button. Each round of the loop highlights
// the card, waits for the weapon's buy view, then frames the button until the purchase is made or
// the player turns away, which starts the next round. The checker is passed by value so that the
// coroutine's own frame keeps it across the waits; a reference could outlive what it refers to.
Routine GarageScreen::PlayBuyTutorial(Ref<TutorialConditions> checker) {
  const std::shared_ptr<WeaponVariable> weapon = WeaponController::GetWeapon(checker->weaponToBuy);
  const WeaponType type = checker->weaponToBuy;
  WeaponInfoPopup* panel = _weaponInfoPopup.get();
  // Set here, as the Stats page cleared what the garage set on coming in.
  isForcedPurchase = true;
  // Cleared before subscribing, or a purchase from an earlier lesson would end the loop before it
  // began.
  _wasPurchased = false;
  if (panel) {
    panel->EventWeaponPurchase.Unsubscribe(this);
    panel->EventWeaponPurchase.Subscribe(this, &GarageScreen::OnTutorialPurchase);
  }
  while (!_wasPurchased) {
    forceSelectWeapon = weapon;
    if (_inventoryList) {
      if (InventorySlotDisplay* card = _inventoryList->GetSlot(*weapon)) {
        _inventoryList->LookAtSlot(RectTransform::Of(card->node()));
      }
      _inventoryList->HighlightWeapon(weapon.get());
      _inventoryList->SetScrollRectEnabled(false);
    }
    ShowBoulderOverlay(true);
    co_await Until([panel, type] { return IsBuyViewOf(panel, type); });
    co_await NextFrame();
    co_await Until([panel] { return !panel->isShowing(); });
    forceSelectWeapon = nullptr;
    ShowBoulderOverlay(false);
    // Tested anew because the view may have changed during the two waits, and the button framed
    // below must belong to the lesson's weapon.
    if (!IsBuyViewOf(panel, type)) continue;
    ShowVignette(_infoVignetteGroup.get());
    if (const BuyWeaponButton* button = panel->buyButton()) {
      if (const RectTransform* rect = RectTransform::Of(button->node())) SetInfoVignetteTarget(*rect);
    }
    // A panel closed or turned to another weapon sends the player back to the card.
    co_await Until([this, panel, type] { return _wasPurchased || !IsBuyViewOf(panel, type); });
    HideVignettes();
  }
  if (panel) panel->EventWeaponPurchase.Unsubscribe(this);
  HideVignettes();
  // The lesson is cleared before the walk goes on. CheckNextPendingEvent may start another one,
  // and with the old handle in place EndTutorialRoutine would stop the very coroutine that is
  // making the call.
  _routineTutorial = nullptr;
  _tutorialRoutine = RoutineHandle();
  checker->SetAsComplete();
  CheckNextPendingEvent(true);
}

// Guides the player through one upgrade, for the free-upgrade lessons and the loss lesson alike.
// It picks a weapon to point at, waits for the panel to open on one that can be upgraded, pays for
// the upgrade once, and frames the button until the upgrade is made. Closing the panel or turning
// to another weapon starts the round again; with no fitting weapon the lesson completes without an
// upgrade.
Routine GarageScreen::PlayUpgradeTutorial(Ref<TutorialConditions> checker) {
  Inventory& inventory = Inventory::activeInventory();
  Inventory::Weapons byLevel = inventory.equippedWeapons();
  // Lowest level first: levels 3, 1, 2 become 1, 2, 3, and weapons of equal level keep their
  // order. Empty entries count as level 0 and are skipped by the search below. The sort works on a
  // copy, so the equipped order is not touched.
  std::ranges::stable_sort(byLevel,
                           [](const auto& a, const auto& b) { return (a ? a->level() : 0) < (b ? b->level() : 0); });
  const WeaponController* weapons = WeaponController::instance();
  const auto isException = [weapons](WeaponType type) {
    return weapons && std::ranges::find(weapons->upgradeExceptions, type) != weapons->upgradeExceptions.end();
  };
  const auto target = std::ranges::find_if(byLevel, [&](const std::shared_ptr<Weapon>& weapon) {
    return weapon && !weapon->isMaxLevel() && !isException(weapon->type());
  });
  WeaponInfoPopup* panel = _weaponInfoPopup.get();
  _wasUpgraded = false;
  if (target != byLevel.end() && (*target)->equipSlot() != -1 && panel) {
    if (checker->hasFreeUpgrade) isForcedUpgrade = true;
    panel->EventWeaponsUpgrade.Unsubscribe(this);
    panel->EventWeaponsUpgrade.Subscribe(this, &GarageScreen::OnTutorialUpgrade);
    const int slot = (*target)->equipSlot();
    while (!_wasUpgraded) {
      if (!panel->isOpenOrOpening()) PointWeaponVignetteAt(slot);
      // Any owned weapon that can go up a level will do, not just the one pointed at.
      co_await Until([panel] { return IsUpgradeViewOpen(panel); });
      if (_weaponVignetteGroup) UiTweens::Fade(*_weaponVignetteGroup, 0, VIGNETTE_SECONDS);
      co_await Until([panel] { return !panel->isShowing(); });
      if (!IsUpgradeViewOpen(panel)) continue;
      HideVignettes();
      // Kept for the whole round: the payment is the price of this weapon's next level, and the
      // wait below compares against it to notice a change of weapon.
      const std::shared_ptr<InventorySlot> shown = panel->activeSlot();
      // Paid whatever the wallet holds, but once per lesson: if the player turns to another
      // weapon, the next round brings no second payment.
      if (ClaimTutorialPayment()) {
        if (CoinsController* coins = CoinsController::instance()) {
          coins->activeCoins().Add(shown->anyWeapon()->nextUpgradeCost());
        }
      }
      // The coins came after the buttons were set up.
      panel->SetInfo(shown);
      ShowVignette(_infoVignetteGroup.get());
      if (const UpgradeWeaponButton* button = panel->upgradeButton()) {
        if (const RectTransform* rect = RectTransform::Of(button->node())) SetInfoVignetteTarget(*rect);
      }
      co_await Until(
          [this, panel, shown] { return _wasUpgraded || panel->activeSlot() != shown || !IsUpgradeViewOpen(panel); });
      HideVignettes();
    }
    panel->EventWeaponsUpgrade.Unsubscribe(this);
  } else {
    // Puts the ending below on a later frame. Were it to run inside StartRoutine,
    // StartTutorialRoutine would store its handle after this routine had cleared it.
    co_await NextFrame();
  }
  HideVignettes();
  _routineTutorial = nullptr;
  _tutorialRoutine = RoutineHandle();
  checker->SetAsComplete();
  CheckNextPendingEvent(true);
}

// Sets the flag PlayBuyTutorial waits on, and ends the forced purchase so that no top-up follows
// for a later buy.
void GarageScreen::OnTutorialPurchase() {
  _wasPurchased = true;
  isForcedPurchase = false;
}

// The same for upgrades: PlayUpgradeTutorial leaves its loop on the flag, and forced top-ups stop.
void GarageScreen::OnTutorialUpgrade() {
  _wasUpgraded = true;
  isForcedUpgrade = false;
}

void GarageScreen::PointWeaponVignetteAt(int slot) {
  RectTransform* container = _weaponVignetteContainer.get();
  BoulderUI* boulder = BoulderUI::Instance();
  const WeaponSlotUI* view = boulder ? boulder->GetWeaponSlotByIndex(slot) : nullptr;
  const Machine* machine = Inventory::activeInventory().equippedMachine().get();
  if (!container || !view || !machine || !machine->variable()) return;
  // The slots share a full turn evenly: with 6 of them, slot 2 sits at 120 degrees. The lower
  // bound of 1 avoids a division by zero.
  const int slots = std::max(machine->variable()->numSlots, 1);
  container->transform().SetPosition(view->node().transform().position());
  container->transform().SetLocalRotation(360.f / static_cast<float>(slots) * static_cast<float>(slot));
  ShowVignette(_weaponVignetteGroup.get());
}

// The overlay of a first purchase.

void GarageScreen::StartFirstTimeUnlockAnimation(const WeaponVariable& weapon) {
  // The four parts are checked one by one, so a screen lacking some of them still plays the rest.
  if (_weaponUnlockAnimationController) {
    _weaponUnlockAnimationController->node().SetActive(true);
    _weaponUnlockAnimationController->Trigger("unlock");
  }
  if (_weaponIconAnimation) _weaponIconAnimation->SetSprite(weapon.GetInventoryIcon(1));
  if (_overlayWeaponName) _overlayWeaponName->SetValue(weapon.itemName());
  if (_weaponNameAnimation) _weaponNameAnimation->SetText(Localization::GetTranslation("WEAPON_UNLOCK_OVERLAY"));
}

}  // namespace sv
