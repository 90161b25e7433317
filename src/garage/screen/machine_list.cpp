/*
 * Draws the garage's machine page: cards, a panel for the picked machine and a button that buys
 * its next level. A pressed card hands its machine or template to the panel, which fills itself,
 * lights the card and opens the Machine tab. Owned machines travel as Machine and locked ones as
 * MachineVariable, and a card or the panel holds one of the two at a time. The list reuses its
 * cards when the active inventory changes. An upgrade goes from the button to the panel, which
 * takes the coins, raises the level and fills itself again.
 */
#include "garage/screen/machine_list.h"

#include <algorithm>
#include <cmath>

#include "economy/coins_controller.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/screen/garage_panel.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/item_widgets.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "services/ads/ad_bonus_popup.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(MachineDisplay);
SV_COMPONENT(MachineList);
SV_COMPONENT(UpgradeMachineButton);
SV_COMPONENT(MachineInfoPopup);

namespace {

// Asks the main level set by the template's id, and gives -1 while there is no LevelController.
int MachineUnlockLevel(const MachineVariable& machine) {
  LevelController* levels = LevelController::instance();
  return levels ? levels->mainLevelSet().GetMachineUnlockLevel(machine.id()) : -1;
}

}  // namespace

// A card.

void MachineDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("icon", _icon);
  fields("nameText", _nameText);
  fields("level", _level);
  fields("newViolator", _newViolator);
  fields("newViolatorBanner", _newViolatorBanner);
  fields("upgradeViolator", _upgradeViolator);
  fields("equippedMark", _equippedMark);
  fields("cover", _cover);
  fields("priceText", _priceText);
  fields("unlockText", _unlockText);
}

// The banner's swing loops forever and would not end by itself, so it is killed before the card
// goes.
void MachineDisplay::OnDestroy() {
  if (_newViolatorBanner) Tweens::Kill(*_newViolatorBanner);
  BaseButton::OnDestroy();
}

std::string MachineDisplay::UnlockText(int level) { return fmt::format("Unlocks on\nlevel {}", level); }

// Turns the card into an owned one. Cards are reused, so each part that SetMachineVariable may
// have switched is set back here. A null machine, or one with no template, leaves the card looking
// as it did.
void MachineDisplay::SetMachine(std::shared_ptr<Machine> machine) {
  _machine = std::move(machine);
  _machineVariable.reset();
  if (!_machine || !_machine->variable()) return;
  if (_icon) _icon->SetSprite(_machine->variable()->chassis);
  if (_nameText) _nameText->SetText(_machine->GetTitle());
  if (PowerDisplay* level = _level.get()) {
    level->node().SetActive(true);
    level->SetLevel(_machine->level(), _machine->maxLevel(), 1);
  }
  Show(_cover, false);
  Show(_unlockText, false);
  Show(_priceText, false);
  Show(_newViolator, _machine->isNew);
  if (Node* banner = _newViolatorBanner.get()) {
    // SetupList calls this again on each rebuild, so the old swing is killed first or the loops
    // would pile up on one banner. A new machine's banner starts at 42 degrees and swings to 48
    // and back, three degrees either side of the 45 at which it otherwise rests.
    Tweens::Kill(*banner);
    banner->transform().SetLocalRotation(_machine->isNew ? 42 : 45);
    if (_machine->isNew) {
      Tweens::Rotate(*banner, 48, 0.25f).SetEase(Ease::InOutQuad).SetLoops(Tweener::FOREVER, Loop::Yoyo);
    }
  }
  CoinsController* coins = CoinsController::instance();
  // The maximum is tested before the price, so nextUpgradeCost is not asked of a machine that has
  // no next level. Having exactly the price counts as enough.
  Show(_upgradeViolator, coins && !_machine->isMaxLevel() && coins->activeCoins().Get() >= _machine->nextUpgradeCost());
  Show(_equippedMark, _machine->isEquipped());
}

// The locked counterpart of SetMachine: it drops the owned machine, covers the card and switches
// off the level and the badges that a reused card may still show.
void MachineDisplay::SetMachineVariable(std::shared_ptr<MachineVariable> machineVariable) {
  _machine.reset();
  _machineVariable = std::move(machineVariable);
  if (!_machineVariable) return;
  if (_icon) _icon->SetSprite(_machineVariable->chassis);
  if (_nameText) _nameText->SetText(SVLocalization::GetTranslation(_machineVariable->machineName));
  Show(_level, false);
  if (_unlockText) _unlockText->SetText(UnlockText(MachineUnlockLevel(*_machineVariable)));
  Show(_unlockText, true);
  Show(_cover, true);
  Show(_priceText, false);
  Show(_newViolator, false);
  Show(_upgradeViolator, false);
  Show(_equippedMark, false);
}

void MachineDisplay::Pulse() { Punch(node()); }

void MachineDisplay::OnClick() {
  BaseButton::OnClick();
  MachineInfoPopup* panel = MachineInfoPopup::instance();
  if (!panel) return Log::Warning("[MachineDisplay] The garage has no machine panel.");
  // At most one of the two pointers is set, which picks the SetInfo overload. Opening an owned
  // machine also ends its time as new, and the badge is hidden here without waiting for a rebuild.
  if (_machine) {
    panel->SetInfo(_machine);
    _machine->SetAsNotNew();
    Show(_newViolator, false);
  } else if (_machineVariable) {
    panel->SetInfo(_machineVariable);
  }
}

// The list.

void MachineList::Describe(Fields& fields) {
  fields("container", _container);
  fields("cardTemplate", _cardTemplate);
  fields("highlighter", _highlighter);
}

void MachineList::OnCreate() { _scrollRect = node().GetComponentInParent<ScrollView>(); }

// Each Unsubscribe before a Subscribe keeps one subscription per event, however often the list is
// enabled. The cards are built here too, since changes made while the list was disabled were not
// heard.
void MachineList::OnEnable() {
  Show(_highlighter, false);
  Inventory& inventory = Inventory::activeInventory();
  inventory.EventInventoryChange.Unsubscribe(this);
  inventory.EventInventoryChange.Subscribe(this, &MachineList::SetupList);
  inventory.EventEquippedChange.Unsubscribe(this);
  inventory.EventEquippedChange.Subscribe(this, &MachineList::OnEquippedChange);
  SetupList();
  _isOnActiveScreen = true;
}

void MachineList::OnEquippedChange() {
  Log::Info("0004");
  SetupList();
}

void MachineList::OnDisable() {
  // Goes through all inventories, because the active one may no longer be the one subscribed to in
  // OnEnable.
  for (Inventory* inventory : Inventory::GetInventories()) {
    if (!inventory) continue;
    inventory->EventInventoryChange.Unsubscribe(this);
    inventory->EventEquippedChange.Unsubscribe(this);
  }
  _isOnActiveScreen = false;
}

void MachineList::Update() {
  ScrollView* scroll = _scrollRect.get();
  if (!_isOnActiveScreen || !scroll) return;
  // A list that fits its view has nothing to scroll.
  const bool overflows = scroll->content().size().y >= scroll->viewport().size().y;
  if (scroll->enabled() != overflows) scroll->SetEnabled(overflows);
}

// Picks the unlockable templates that no owned machine points to; the match is by pointer, not by
// id. It also writes unlockLevel into the shared templates, since the sort below reads it. The
// sort is stable, so levels 12, 5, 5 become 5, 5, 12 with the two fives in load order.
std::vector<std::shared_ptr<MachineVariable>> MachineList::LockedTemplates() {
  const auto& owned = Inventory::activeInventory().machines();
  std::vector<std::shared_ptr<MachineVariable>> locked;
  for (const std::shared_ptr<MachineVariable>& machine : WeaponController::LoadAllMachineVariableTemplates()) {
    if (!machine || !machine->isUnlockable) continue;
    if (std::ranges::any_of(owned, [&](const auto& own) { return own && own->variable() == machine; })) continue;
    machine->unlockLevel = MachineUnlockLevel(*machine);
    locked.push_back(machine);
  }
  std::ranges::stable_sort(locked, {}, &MachineVariable::unlockLevel);
  return locked;
}

// Fills the cards by position, owned machines first. With 3 owned and 2 locked the total is 5, and
// card 4 shows locked[4 - 3], the second locked one. Cards are made only when the list outgrows
// those it has.
void MachineList::SetupList() {
  const auto& machines = Inventory::activeInventory().machines();
  const std::vector<std::shared_ptr<MachineVariable>> locked = LockedTemplates();
  const size_t total = machines.size() + locked.size();
  size_t index = 0;
  for (; index < total; ++index) {
    if (index >= _displays.size()) {
      // With no template or container no card can be made, so the loop stops, with the existing
      // cards already filled.
      if (!_cardTemplate || !_container) break;
      _displays.push_back(&Instantiate(*_cardTemplate, {.parent = _container.get()}));
    }
    MachineDisplay* card = _displays[index].get();
    if (!card) continue;
    card->node().SetActive(true);
    if (index < machines.size()) {
      card->SetMachine(machines[index]);
    } else {
      card->SetMachineVariable(locked[index - machines.size()]);
    }
  }
  // Index goes on from where the filling ended, so just the surplus cards of a longer earlier list
  // are hidden. They stay in _displays for reuse.
  for (; index < _displays.size(); ++index) {
    if (MachineDisplay* card = _displays[index].get()) card->node().SetActive(false);
  }
}

// Calls Update directly so that scrolling is switched in the same call as the rebuild. Update
// still does nothing while the list is disabled.
void MachineList::ForceUpdate() {
  SetupList();
  Update();
}

MachineDisplay* MachineList::GetDisplay(const Machine* machine) const {
  for (const Ref<MachineDisplay>& card : _displays) {
    // The test of the argument matters: a locked card's machine() is null, so a null argument
    // would otherwise match it. HidePopup relies on null finding no card.
    if (card && machine && card->machine().get() == machine) return card.get();
  }
  return nullptr;
}

MachineDisplay* MachineList::GetDisplay(const MachineVariable* machineVariable) const {
  for (const Ref<MachineDisplay>& card : _displays) {
    if (card && machineVariable && card->machineVariable().get() == machineVariable) return card.get();
  }
  return nullptr;
}

void MachineList::HighlightMachine(const Machine* machine) { Highlight(GetDisplay(machine)); }

void MachineList::HighlightMachineVariable(const MachineVariable* machineVariable) {
  Highlight(GetDisplay(machineVariable));
}

// Null hides the highlighter. Otherwise it takes the card's position as it is at this call.
void MachineList::Highlight(MachineDisplay* display) {
  Node* highlighter = _highlighter.get();
  if (!highlighter) return;
  highlighter->SetActive(display != nullptr);
  if (display) highlighter->transform().SetPosition(display->node().transform().position());
}

// The upgrade button.

void UpgradeMachineButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("label", _label);
  fields("allText", _allText);
  fields("icon", _icon);
  fields("adCoinBonus", _adCoinBonus);
  fields("maxAdCoinBonus", _maxAdCoinBonus);
}

// Keeps the icon's resting place, from which Update measures its sway; adding to the current
// position instead would let the icon drift.
void UpgradeMachineButton::OnCreate() {
  BaseButton::OnCreate();
  if (_icon) _iconPos = _icon->transform().localPosition();
}

// Shows either the maximum text or the price line, never both. At level 3 the line reads LV. 3 and
// LV. 4 over the price. The state is worked out here and not each frame, so a changed balance
// shows after the next call.
void UpgradeMachineButton::SetMachine(std::shared_ptr<Machine> machine) {
  _machine = std::move(machine);
  if (!_machine) return;
  CoinsController* coins = CoinsController::instance();
  bool interactable = false;
  if (_machine->isMaxLevel()) {
    if (_allText) {
      _allText->SetText(SVLocalization::GetTranslation("MAXED_UPGRADE"));
      _allText->node().SetActive(true);
    }
    Show(_icon, false);
    Show(_label, false);
  } else {
    const int cost = _machine->nextUpgradeCost();
    const int level = _machine->level();
    if (_label) {
      _label->SetText(
          fmt::format("<size=60%>LV. </size>{}        <size=60%>LV. </size>{}\n<sprite=0> {}", level, level + 1, cost));
    }
    // Short of coins, a press offers them for an ad.
    interactable = (coins && coins->activeCoins().Get() >= cost) || AdsController::IsRewardAdAvailable();
    Show(_icon, true);
    Show(_label, true);
    Show(_allText, false);
  }
  button().SetInteractable(interactable);
  if (_label) _label->SetColor(_label->color().WithAlpha(interactable ? 1 : 0.65f));
}

void UpgradeMachineButton::Update() {
  if (!_icon) return;
  const bool wiggle = button().interactable();
  // The sway is 5 units to each side, about 2.4 times a second (15 / 2π). A button that cannot be
  // pressed puts its icon back at rest.
  _icon->transform().SetLocalPosition(_iconPos + Vec2(wiggle ? 5 * std::sin(15 * Time::time()) : 0, 0));
}

// Compares the balance with the price again at the press, as it may have changed since SetMachine.
// With enough coins, or in a forced upgrade, the panel does the work; otherwise a rewarded offer
// opens.
void UpgradeMachineButton::OnClick() {
  BaseButton::OnClick();
  CoinsController* coins = CoinsController::instance();
  MachineInfoPopup* panel = node().GetComponentInParent<MachineInfoPopup>();
  if (!_machine || !coins || !panel || _machine->isMaxLevel()) return;
  const int cost = _machine->nextUpgradeCost();
  const GarageScreen* garage = node().GetComponentInParent<GarageScreen>();
  if (coins->activeCoins().Get() >= cost || (garage && garage->isForcedUpgrade)) return panel->Upgrade();
  // With the default fields a price of 400 offers 500, and a price of 4950 offers 5000, as the cap
  // cuts 5050.
  const int give = AdCoins(cost);
  if (AnalyticsController::instance()) AnalyticsController::tracker().ScreenScreenShown("");
  const Ref<PopupController> popups = PopupController::instance();
  AdBonusPopup* offer = popups ? popups->adCoinPopup().get() : nullptr;
  if (!offer) return Log::Warning("[UpgradeMachineButton] There is no coin offer.");
  const std::string title = "NEED MORE COINS";
  // The callback runs later, so it keeps its own hold on the machine and a Ref to the panel, which
  // is tested again before use.
  std::shared_ptr<Machine> machine = _machine;
  Ref<MachineInfoPopup> shown = panel;
  offer->Show(&title, fmt::format("+<sprite=0> {}", give), "BOULDER_UPGRADE", "boulder_upgrade_reward_ads", false,
              [give, machine, shown](bool watched) {
                if (!watched) return;
                // The reward is the amount shown in the offer, not one worked out anew. It only
                // adds coins and refills the panel; the upgrade itself takes another press.
                if (CoinsController* wallet = CoinsController::instance())
                  wallet->activeCoins().Add(give, "boulder_upgrade_ad");
                if (MachineInfoPopup* refreshed = shown.get()) refreshed->SetInfo(machine);
              },
              {});
}

// The panel.

MachineInfoPopup* MachineInfoPopup::instance() {
  GarageScreen* garage = GarageScreen::Current();
  // Start switches the panel off, so the search has to include inactive nodes.
  return garage ? garage->node().GetComponentInChildren<MachineInfoPopup>(Include::Inactive) : nullptr;
}

void MachineInfoPopup::Describe(Fields& fields) {
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("powers", _powers);
  fields("list", _list);
  fields("machineIcon", _machineIcon);
  fields("statsContainer", _statsContainer);
  fields("statsTemplate", _statsTemplate);
  fields("equipButton", _equipButton);
  fields("upgradeButton", _upgradeButton);
  fields.Action("Equip", [this] { Equip(); });
  fields.Action("HidePopup", [this] { HidePopup(); });
}

void MachineInfoPopup::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

void MachineInfoPopup::Start() { node().SetActive(false); }

// Takes the pointer by value, so Equip and Upgrade can pass _activeMachine itself to refill the
// panel after a change. A null machine or one with no template changes nothing and opens nothing.
void MachineInfoPopup::SetInfo(std::shared_ptr<Machine> machine) {
  if (!machine || !machine->variable()) return;
  _activeMachine = std::move(machine);
  _activeMachineVariable.reset();
  if (_titleText) _titleText->SetText(ToUpper(_activeMachine->GetTitle()));
  if (_descriptionText) _descriptionText->SetText(_activeMachine->GetDescription());
  if (_powers) _powers->SetLevel(_activeMachine->level(), _activeMachine->maxLevel(), 1);
  StatDisplay::ShowBars(_activeMachine->GetStats(), _statDisplays, _statsTemplate.get(), _statsContainer.get());
  Show(_statsContainer, true);
  if (_machineIcon) _machineIcon->SetSprite(_activeMachine->variable()->chassis);
  Show(_equipButton, !_activeMachine->isEquipped());
  if (UpgradeMachineButton* upgrade = _upgradeButton.get()) {
    upgrade->SetMachine(_activeMachine);
    upgrade->node().SetActive(true);
  }
  if (MachineList* list = _list.get()) list->HighlightMachine(_activeMachine.get());
  ShowPopup();
}

void MachineInfoPopup::SetInfo(std::shared_ptr<MachineVariable> machineVariable) {
  if (!machineVariable) return;
  _activeMachine.reset();
  _activeMachineVariable = std::move(machineVariable);
  if (_titleText) _titleText->SetText(ToUpper(SVLocalization::GetTranslation(_activeMachineVariable->machineName)));
  if (_descriptionText) _descriptionText->SetText(SVLocalization::GetTranslation(_activeMachineVariable->description));
  // A locked machine has no level of its own yet, so its power is shown for level 1.
  if (_powers) _powers->SetLevel(1, _activeMachineVariable->maxLevel(), 1);
  Show(_statsContainer, false);
  if (_machineIcon) _machineIcon->SetSprite(_activeMachineVariable->chassis);
  Show(_equipButton, false);
  Show(_upgradeButton, false);
  if (MachineList* list = _list.get()) list->HighlightMachineVariable(_activeMachineVariable.get());
  ShowPopup();
}

void MachineInfoPopup::ShowPopup() {
  GarageScreen* garage = _garage.get();
  if (garage) garage->CancelHandAnimation();
  GarageTabController* tabs = garage ? garage->tabController() : nullptr;
  if (tabs) tabs->ShowScreen(GarageTabScreen::Machine, {});
  node().SetActive(true);
}

// Clears the highlight before telling listeners. The active machine is kept, so activeMachine()
// still answers after closing.
void MachineInfoPopup::HidePopup() {
  node().SetActive(false);
  if (MachineList* list = _list.get()) list->HighlightMachine(nullptr);
  EventPopupClose.Raise();
}

void MachineInfoPopup::Equip() {
  if (!_activeMachine) return;
  _activeMachine->Equip(true, true);
  // Refills the panel so that the equip button follows the new state.
  SetInfo(_activeMachine);
}

void MachineInfoPopup::Upgrade() {
  CoinsController* coins = CoinsController::instance();
  if (!_activeMachine || _activeMachine->isMaxLevel()) return;
  // The price is read before the level changes, because nextUpgradeCost belongs to the current
  // level. A failed payment returns before any effect or event.
  const int cost = _activeMachine->nextUpgradeCost();
  GarageScreen* garage = _garage.get();
  // A guided upgrade is on the house.
  if (!garage || !garage->isForcedUpgrade) {
    if (!coins || coins->activeCoins().Get() < cost) return;
    coins->activeCoins().Subtract(cost, "upgrade_boulder");
  }
  if (_upgradeButton) Punch(_upgradeButton->node());
  if (_machineIcon) Punch(_machineIcon->node());
  if (MachineList* list = _list.get()) {
    if (MachineDisplay* card = list->GetDisplay(_activeMachine.get())) card->Pulse();
  }
  // The level rises before the event, so listeners find the machine already upgraded. SetInfo
  // comes last and shows the new level, bars and next price.
  _activeMachine->Upgrade();
  EventMachineUpgrade.Raise();
  SoundManager::PlaySound("upgrade", true);
  SetInfo(_activeMachine);
}

}  // namespace sv
