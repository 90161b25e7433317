/*
 * Lists the machines of the active inventory as cards and shows the clicked one in a panel that
 * equips or upgrades it. MachineList rebuilds its cards whenever the inventory or the equipped
 * machine changes; a card hands its machine to the panel found through the current garage. In the
 * panel, SetInfo fills everything from the machine's state and then opens it, and Equip and
 * Upgrade change the machine and call SetInfo again. The displayed prices, badges and button
 * states are snapshots taken at those moments.
 */
#include "garage/ui/machine_list.h"

#include "core/helpers/number_format.h"
#include "economy/coins_controller.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"
#include "garage/ui/garage_screen.h"
#include "garage/ui/garage_tabs.h"
#include "garage/ui/item_widgets.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(MachineDisplay);
SV_COMPONENT(MachineList);
SV_COMPONENT(MachineInfoPopup);

namespace {

// Gives the cards and the panel the same level format as LevelDisplay::SetLevel, without a suffix.
std::string LevelLine(int level, int maxLevel) { return LevelDisplay::LevelText(level, maxLevel, "<size=75%> / ", ""); }

}  // namespace

void MachineDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("icon", _icon);
  fields("nameText", _nameText);
  fields("levelText", _levelText);
  fields("newViolator", _newViolator);
  fields("upgradeViolator", _upgradeViolator);
  fields("equippedMark", _equippedMark);
}

void MachineDisplay::SetMachine(std::shared_ptr<Machine> machine) {
  _machine = std::move(machine);
  // The machine is stored before this check, so a card given null ignores clicks apart from the
  // base button's part.
  if (!_machine || !_machine->variable()) return;
  if (_icon) _icon->SetSprite(_machine->variable()->chassis);
  if (_nameText) _nameText->SetText(_machine->GetTitle());
  if (_levelText) _levelText->SetText(LevelLine(_machine->level(), _machine->maxLevel()));
  if (_newViolator) _newViolator->SetActive(_machine->isNew);
  CoinsController* coins = CoinsController::instance();
  // An exact balance is enough: at a cost of 500, 500 coins light the badge and 499 do not.
  // Without a CoinsController it stays off.
  if (_upgradeViolator) {
    _upgradeViolator->SetActive(coins && !_machine->isMaxLevel() &&
                                coins->activeCoins().Get() >= _machine->nextUpgradeCost());
  }
  if (_equippedMark) _equippedMark->SetActive(_machine->isEquipped());
}

void MachineDisplay::OnClick() {
  BaseButton::OnClick();
  if (!_machine) return;
  MachineInfoPopup* panel = MachineInfoPopup::instance();
  if (!panel) Log::Warning("[MachineDisplay] The garage has no machine panel.");
  if (panel) panel->SetInfo(_machine);
  // The machine's new mark is cleared only after a click, and the badge is hidden directly so that
  // the card is right without waiting for SetupList.
  _machine->SetAsNotNew();
  if (_newViolator) _newViolator->SetActive(false);
}

void MachineList::Describe(Fields& fields) {
  fields("container", _container);
  fields("cardTemplate", _cardTemplate);
}

// Unsubscribing first keeps one subscription per event however often the list is enabled; a second
// one would rebuild the cards twice for each change. SetupList then catches up on changes made
// while the list was disabled.
void MachineList::OnEnable() {
  Inventory& inventory = Inventory::activeInventory();
  for (Event<>* event : {&inventory.EventInventoryChange, &inventory.EventEquippedChange}) {
    event->Unsubscribe(this);
    event->Subscribe(this, &MachineList::SetupList);
  }
  SetupList();
}

// Goes through all inventories instead of the active one, because another may have become active
// since OnEnable subscribed.
void MachineList::OnDisable() {
  for (Inventory* inventory : Inventory::GetInventories()) {
    if (!inventory) continue;
    inventory->EventInventoryChange.Unsubscribe(this);
    inventory->EventEquippedChange.Unsubscribe(this);
  }
}

// Cards are kept and reused by position, not by machine. With five cards and three machines, cards
// 0 to 2 are refilled and 3 and 4 are hidden, ready for a longer list later.
void MachineList::SetupList() {
  const auto& machines = Inventory::activeInventory().machines();
  size_t index = 0;
  for (; index < machines.size(); ++index) {
    if (index >= _cards.size()) {
      // Stopping here leaves index equal to _cards.size(), so the loop below hides nothing and the
      // cards already filled stay on show.
      if (!_cardTemplate || !_container) break;
      _cards.push_back(&Instantiate(*_cardTemplate, {.parent = _container.get()}));
    }
    MachineDisplay* card = _cards[index].get();
    if (!card) continue;
    card->node().SetActive(true);
    card->SetMachine(machines[index]);
  }
  for (; index < _cards.size(); ++index) {
    if (MachineDisplay* card = _cards[index].get()) card->node().SetActive(false);
  }
}

// Inactive nodes are searched too, since HidePopup deactivates the panel's node and a closed panel
// must still be found to open it again. Gives null when there is no garage.
MachineInfoPopup* MachineInfoPopup::instance() {
  GarageScreen* garage = GarageScreen::Current();
  return garage ? garage->node().GetComponentInChildren<MachineInfoPopup>(Include::Inactive) : nullptr;
}

void MachineInfoPopup::Describe(Fields& fields) {
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("levelText", _levelText);
  fields("upgradeText", _upgradeText);
  fields("machineIcon", _machineIcon);
  fields("statsContainer", _statsContainer);
  fields("statsTemplate", _statsTemplate);
  fields("equipButton", _equipButton);
  fields("upgradeButton", _upgradeButton);
  fields.Action("Equip", [this] { Equip(); });
  fields.Action("Upgrade", [this] { Upgrade(); });
  fields.Action("HidePopup", [this] { HidePopup(); });
}

void MachineInfoPopup::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

// The pointer is taken by value, so Equip and Upgrade can pass _activeMachine itself. A null
// machine, or one without a variable, leaves the panel as it was and does not open it.
void MachineInfoPopup::SetInfo(std::shared_ptr<Machine> machine) {
  if (!machine || !machine->variable()) return;
  _activeMachine = std::move(machine);
  if (_titleText) _titleText->SetText(ToUpper(_activeMachine->GetTitle()));
  if (_descriptionText) _descriptionText->SetText(_activeMachine->GetDescription());
  if (_levelText) _levelText->SetText(LevelLine(_activeMachine->level(), _activeMachine->maxLevel()));
  const std::vector<UpgradeStat> bars = _activeMachine->GetStats();
  // Runs to the larger of the two counts, so one pass both creates missing bars and hides spare
  // ones: after a machine with five bars, one with three hides displays 3 and 4.
  for (size_t i = 0; i < std::max(bars.size(), _statDisplays.size()); ++i) {
    if (i >= _statDisplays.size()) {
      if (!_statsTemplate || !_statsContainer) break;
      _statDisplays.push_back(&Instantiate(*_statsTemplate, {.parent = _statsContainer.get()}));
    }
    StatDisplay* display = _statDisplays[i].get();
    if (!display) continue;
    display->node().SetActive(i < bars.size());
    if (i < bars.size()) {
      display->SetValue(bars[i].currentFill, bars[i].upgradeFill, bars[i].name, bars[i].currentValue,
                        bars[i].upgradeValue);
    }
  }
  if (_statsContainer) _statsContainer->SetActive(true);
  if (_machineIcon) _machineIcon->SetSprite(_activeMachine->variable()->chassis);
  if (_equipButton) _equipButton->SetActive(!_activeMachine->isEquipped());
  if (_upgradeButton) {
    _upgradeButton->SetActive(true);
    CoinsController* coins = CoinsController::instance();
    const bool maxed = _activeMachine->isMaxLevel();
    if (Button* button = _upgradeButton->GetComponent<Button>()) {
      button->SetInteractable(!maxed && coins && coins->activeCoins().Get() >= _activeMachine->nextUpgradeCost());
    }
    if (_upgradeText) {
      // The maxed text is also used when there is no CoinsController, because the price line takes
      // its currency sprite from it.
      _upgradeText->SetText(maxed || !coins ? SVLocalization::GetTranslation("MAXED_UPGRADE")
                                            : fmt::format("{} {}", coins->activeCurrencySpriteString(),
                                                          ToCommaString(_activeMachine->nextUpgradeCost())));
    }
  }
  ShowPopup();
}

// Opening the panel brings its page with it. The tab is switched only when another page is active,
// so a refresh through SetInfo does not show the Machine page again.
void MachineInfoPopup::ShowPopup() {
  GarageScreen* garage = _garage.get();
  if (garage) garage->CancelHandAnimation();
  GarageTabController* tabs = garage ? garage->tabController() : nullptr;
  if (tabs && tabs->activeScreen() != GarageTabScreen::Machine) tabs->ShowScreen(GarageTabScreen::Machine, {});
  node().SetActive(true);
}

void MachineInfoPopup::HidePopup() {
  node().SetActive(false);
  EventPopupClose.Raise();
}

void MachineInfoPopup::Equip() {
  if (!_activeMachine) return;
  _activeMachine->Equip(true, true);
  SetInfo(_activeMachine);
}

void MachineInfoPopup::Upgrade() {
  CoinsController* coins = CoinsController::instance();
  if (!_activeMachine || !coins || _activeMachine->isMaxLevel()) return;
  // The cost is read before the upgrade because it belongs to the current level. The same number
  // is checked, subtracted and reported, while the level sent to analytics is read afterwards and
  // is the new one.
  const int cost = _activeMachine->nextUpgradeCost();
  if (coins->activeCoins().Get() < cost) return;
  coins->activeCoins().Subtract(cost);
  _activeMachine->Upgrade();
  SoundManager::PlaySound("upgrade", true);
  // Has to follow both the payment and the upgrade, so that the bars, the next price and the
  // button are worked out from the new level and balance.
  SetInfo(_activeMachine);
  if (AnalyticsController::instance()) {
    AnalyticsController::tracker().TrackHexPartUpgraded(_activeMachine->id(), _activeMachine->level(), "gold",
                                                        "machine", cost, 0, 0);
  }
}

}  // namespace sv
