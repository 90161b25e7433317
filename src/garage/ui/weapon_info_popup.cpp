/*
 * Shows one weapon in a panel that either upgrades an owned group or sells an offer, and carries
 * out both deals. The two SetInfo overloads choose the mode: each sets one of _activeSlot and
 * _activeUnownedWeapon, clears the other, and ends in ShowPopup. The buttons find the panel among
 * their parent nodes and call back into it. An upgrade button takes the payment itself before
 * calling UpgradeAll, whereas BuyWeapon takes the price of a purchase. After an upgrade, or a
 * purchase made while the panel is enabled, SetInfo runs again with the new state.
 */
#include "garage/ui/weapon_info_popup.h"

#include <climits>

#include "core/helpers/number_format.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/ui/boulder_view.h"
#include "garage/ui/garage_screen.h"
#include "garage/ui/garage_tabs.h"
#include "garage/ui/inventory_list.h"
#include "garage/ui/item_widgets.h"
#include "garage/ui/machine_stat_list.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(UpgradeWeaponButton);
SV_COMPONENT(WeaponInfoPopup);
SV_COMPONENT(BuyWeaponButton);

namespace {

// Stops a running punch and returns to scale 1 first, so quick repeated clicks do not start from a
// half-grown button. The two yoyo loops go up to 1.15 and back to 1.
void Punch(Node& node) {
  Tweens::Kill(node);
  node.transform().SetLocalScale(1);
  Tweens::Scale(node, 1.15f, 0.175f).SetLoops(2, Loop::Yoyo);
}

}  // namespace

void UpgradeWeaponButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("currencyType", _currencyType);
  fields("costText", _costText);
  fields("allText", _allText);
  fields("upgradeTextContainer", _upgradeTextContainer);
  fields("coinsToGemsRation", _coinsToGemsRation);
}

// The button has to sit below a WeaponInfoPopup node; without a panel OnClick does nothing beyond
// the base click.
void UpgradeWeaponButton::OnCreate() {
  BaseButton::OnCreate();
  _panel = node().GetComponentInParent<WeaponInfoPopup>();
}

// INT_MAX stands for "no price", so a button without a group or a CoinsController never looks
// cheap.
int UpgradeWeaponButton::coinCost() const {
  if (!_group || !CoinsController::instance()) return INT_MAX;
  return _group->anyWeapon()->nextUpgradeCost();
}

// Repeats the guard of coinCost() so that its INT_MAX is not put through the conversion to gems.
int UpgradeWeaponButton::gemCost() const {
  if (!_group || !CoinsController::instance()) return INT_MAX;
  return UpgradeMachineStatButton::GemCostOf(coinCost(), _coinsToGemsRation ? _coinsToGemsRation->Value() : 0);
}

bool UpgradeWeaponButton::CanAfford() const {
  CoinsController* coins = CoinsController::instance();
  if (!_group || !coins) return false;
  // Coin and EventCoins buttons both draw on activeCoins(), the same balance that OnClick
  // subtracts from. Any other currency besides gems cannot be paid here.
  switch (_currencyType) {
    case CurrencyType::Coin:
    case CurrencyType::EventCoins: return coins->activeCoins().Get() >= coinCost();
    case CurrencyType::Gem: return coins->gems().Get() >= gemCost();
    default: return false;
  }
}

// The group must hold at least one weapon, since anyWeapon() is used unchecked; the panel's
// SetInfo turns empty groups away. A maxed weapon swaps the price for the maxed text and disables
// the button.
void UpgradeWeaponButton::SetInventorySlot(std::shared_ptr<InventorySlot> group, bool isFreeUpgrade) {
  _group = std::move(group);
  if (!_group) return;
  const bool maxed = _group->anyWeapon()->isMaxLevel();
  CoinsController* coins = CoinsController::instance();
  // The top-up adds the whole cost, not the difference: with 30 coins and a cost of 100 the
  // balance becomes 130. It has to come before SetInteractable, which checks the balance.
  if (!maxed && isFreeUpgrade && coins && coins->activeCoins().Get() < coinCost()) coins->activeCoins().Add(coinCost());
  button().SetInteractable(!maxed && CanAfford());
  if (_allText) {
    _allText->node().SetActive(maxed);
    _allText->SetText(SVLocalization::GetTranslation("MAXED_UPGRADE"));
  }
  if (_upgradeTextContainer) _upgradeTextContainer->SetActive(!maxed);
  if (maxed || !_costText) return;
  if (_currencyType == CurrencyType::Gem) {
    _costText->SetText(CurrencyTypeExtensions::GetSpriteString(CurrencyType::Gem) + ToCommaString(gemCost()));
  } else if (CoinsController* coins = CoinsController::instance()) {
    _costText->SetText(fmt::format("{} {}", coins->activeCurrencySpriteString(), ToCommaString(coinCost())));
  }
}

void UpgradeWeaponButton::OnClick() {
  BaseButton::OnClick();
  WeaponInfoPopup* panel = _panel.get();
  CoinsController* coins = CoinsController::instance();
  if (!panel || !coins || !_group || _group->anyWeapon()->isMaxLevel() || !CanAfford()) return;
  // Payment comes before UpgradeAll, because that raises the level, and with it the cost, and
  // refreshes the buttons from the balance. The gem price is kept and passed on; a value above 0
  // tells UpgradeAll that gems were spent, and 0 means coins.
  if (_currencyType == CurrencyType::Gem) {
    const int cost = gemCost();
    coins->gems().Subtract(cost);
    Punch(node());
    panel->UpgradeAll(cost);
  } else if (_currencyType == CurrencyType::Coin || _currencyType == CurrencyType::EventCoins) {
    coins->activeCoins().Subtract(coinCost());
    Punch(node());
    panel->UpgradeAll(0);
  }
}

void BuyWeaponButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("costText", _costText);
}

void BuyWeaponButton::OnCreate() {
  BaseButton::OnCreate();
  _panel = node().GetComponentInParent<WeaponInfoPopup>();
}

// Stores the offer, tops up the balance for a forced purchase and only then asks CanAfford(), so
// that the button reflects the added money. A price of 0 or less is shown as free.
void BuyWeaponButton::SetBuyData(std::shared_ptr<WeaponTierInfo> offer, bool isForcedPurchase) {
  _offer = std::move(offer);
  if (!_offer) return;
  const WeaponTierInfo::Cost cost = _offer->GetCurrencyCost();
  if (CoinsController* coins = CoinsController::instance(); coins && isForcedPurchase) {
    // The reference binds to the balance of the offer's own currency, so Add changes that balance
    // itself. Unlike the upgrade button, this does not go through activeCoins().
    CurrencyTracker& tracker = cost.currency == CurrencyType::Gem          ? coins->gems()
                               : cost.currency == CurrencyType::EventCoins ? coins->eventCoins()
                                                                           : coins->coins();
    if (tracker.Get() < cost.amount) tracker.Add(cost.amount);
  }
  if (_costText) {
    _costText->SetText(cost.amount <= 0 ? SVLocalization::GetTranslation("FREE_LABEL")
                                        : fmt::format("{}{}", CurrencyTypeExtensions::GetSpriteString(cost.currency),
                                                      ToCommaString(cost.amount)));
  }
  button().SetInteractable(_offer->CanAfford());
}

void BuyWeaponButton::OnClick() {
  BaseButton::OnClick();
  if (!_offer || !_offer->CanAfford()) return;
  // Nothing is subtracted here: false tells BuyWeapon that the price is still to be taken.
  if (WeaponInfoPopup* panel = _panel.get()) panel->BuyWeapon(_offer, false, 0);
}

void WeaponInfoPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("contents", _contents);
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("powerText", _powerText);
  fields("statsContainer", _statsContainer);
  fields("statsTemplate", _statsTemplate);
  fields("upgradeButtons", _upgradeButtons);
  fields("buyButton", _buyButton);
  fields.Action("HidePopup", [this] { HidePopup(); });
}

void WeaponInfoPopup::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

GarageScreen* WeaponInfoPopup::garage() {
  // The panel starts hidden, so its first showing is filled in before it is ever created.
  if (!_garage) _garage = node().GetComponentInParent<GarageScreen>();
  return _garage.get();
}

void WeaponInfoPopup::Start() {
  GarageScreen* garage = _garage.get();
  if (GarageTabController* tabs = garage ? garage->tabController() : nullptr) {
    tabs->EventTabChange.Subscribe(this, &WeaponInfoPopup::OnTabChange);
  }
}

// Drops the subscription made in Start, so that the tab controller does not call a panel that is
// gone.
void WeaponInfoPopup::OnDestroy() {
  GarageScreen* garage = _garage.get();
  if (GarageTabController* tabs = garage ? garage->tabController() : nullptr) tabs->EventTabChange.Unsubscribe(this);
  BasePopup::OnDestroy();
}

// A panel switched off in the middle of an animation must not keep _isHiding, or the next
// HidePopup would return at once.
void WeaponInfoPopup::OnDisable() {
  BasePopup::OnDisable();
  _isHiding = false;
  _isShowing = false;
}

// The node stays active while the closing animation runs, so activeSelf alone would still report a
// closing panel as shown.
bool WeaponInfoPopup::isShown() const { return node().activeSelf() && !_isHiding; }

bool WeaponInfoPopup::isOpenOrOpening() const { return node().activeSelf() && !_isHiding; }

// The first entry of _upgradeButtons is the one given out, so the order of that list matters; null
// when it is empty.
UpgradeWeaponButton* WeaponInfoPopup::upgradeButton() const {
  return _upgradeButtons.empty() ? nullptr : _upgradeButtons.front().get();
}

// Reacts only to leaving the Weapons page. A panel that is already closing passes the activeSelf
// check, but HidePopup ignores it.
void WeaponInfoPopup::OnTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen) {
  if (oldScreen == GarageTabScreen::Weapons && newScreen != GarageTabScreen::Weapons && node().activeSelf()) {
    HidePopup();
  }
}

// Shows an owned group. Clearing the offer and hiding the buy button undoes what the other
// overload set up; a null or empty group changes nothing and does not open the panel.
void WeaponInfoPopup::SetInfo(std::shared_ptr<InventorySlot> group) {
  if (!group || group->weapons().empty()) return;
  _activeSlot = std::move(group);
  _activeUnownedWeapon.reset();
  if (_buyButton) _buyButton->node().SetActive(false);
  const Weapon& weapon = *_activeSlot->anyWeapon();
  if (_titleText) _titleText->SetText(_activeSlot->GetWeaponInfoTitle());
  if (_descriptionText) _descriptionText->SetText(_activeSlot->GetWeaponInfoDescription());
  if (_powerText) {
    _powerText->SetText(fmt::format("{}<size=65%>{} / {}</size>", weapon.power(),
                                    SVLocalization::GetTranslation("POWER_LABEL"),
                                    Weapon::LevelToPower(weapon.maxLevel)));
  }
  const std::vector<UpgradeStat> bars = weapon.GetStats();
  if (_statsContainer) _statsContainer->SetActive(true);
  // Displays are reused between weapons: the loop creates those that are missing, fills the first
  // bars.size() and hides the rest.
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
  GarageScreen* garage = this->garage();
  for (const Ref<UpgradeWeaponButton>& button : _upgradeButtons) {
    if (!button) continue;
    // The button gets its group before it is activated, so it does not appear with the previous
    // weapon's price.
    button->SetInventorySlot(_activeSlot, garage && garage->TakeForcedUpgradeTopUp(weapon.nextUpgradeCost()));
    button->node().SetActive(true);
  }
  ShowPopup();
}

// Shows a weapon for sale. With _activeSlot cleared, UpgradeAll does nothing until an owned group
// is shown again. The power line runs from the offer's unlock level to the top of its tier, and
// the bars are hidden as a whole.
void WeaponInfoPopup::SetInfo(std::shared_ptr<WeaponTierInfo> offer) {
  if (!offer || !offer->weaponVariable) return;
  _activeSlot.reset();
  _activeUnownedWeapon = std::move(offer);
  const WeaponVariable& variable = *_activeUnownedWeapon->weaponVariable;
  if (_titleText) _titleText->SetText(variable.itemName());
  if (_descriptionText) _descriptionText->SetText(SVLocalization::GetTranslation(variable.itemDescriptionLocId));
  if (_powerText) {
    _powerText->SetText(fmt::format(
        "{}<size=65%>{} / {}</size>", Weapon::LevelToPower(_activeUnownedWeapon->unlockLevel),
        SVLocalization::GetTranslation("POWER_LABEL"), Weapon::LevelToPower(_activeUnownedWeapon->maxLevelOfTier())));
  }
  if (_statsContainer) _statsContainer->SetActive(false);
  for (const Ref<UpgradeWeaponButton>& button : _upgradeButtons) {
    if (button) button->node().SetActive(false);
  }
  if (_buyButton) {
    GarageScreen* garage = this->garage();
    _buyButton->SetBuyData(_activeUnownedWeapon, garage && garage->TakeForcedPurchaseTopUp(*_activeUnownedWeapon));
    _buyButton->node().SetActive(true);
  }
  ShowPopup();
}

// Takes the price unless it is already paid, adds the weapon to the inventory and turns the panel
// from the sale to the owned group. The balance is checked again here, so callers other than the
// buy button cannot overdraw it.
void WeaponInfoPopup::BuyWeapon(std::shared_ptr<WeaponTierInfo> offer, bool isAlreadyPaid, int /*gemSpent*/) {
  if (!offer || !offer->weaponVariable) return;
  const WeaponTierInfo::Cost cost = offer->GetCurrencyCost();
  if (!isAlreadyPaid) {
    CoinsController* coins = CoinsController::instance();
    if (!coins) return;
    CurrencyTracker& tracker = cost.currency == CurrencyType::Gem          ? coins->gems()
                               : cost.currency == CurrencyType::EventCoins ? coins->eventCoins()
                                                                           : coins->coins();
    if (tracker.Get() < cost.amount) return;
    tracker.Subtract(cost.amount, "purchase_weapon");
  }
  if (_buyButton) Punch(_buyButton->node());
  // The map's copy, which has no garage, sells the map's weapons: the main profile's, even in event mode.
  Inventory& inventory = _garage ? Inventory::activeInventory() : Inventory::mainInventory();
  const std::shared_ptr<Weapon> weapon = inventory.AddToInventory(offer->CreateWeapon(false));
  SoundManager::PlaySound("upgrade", true);
  // The view changes only while the component is enabled, because SetInfo ends in ShowPopup and
  // would otherwise open the panel.
  if (const auto group = weapon ? inventory.GetInventorySlot(weapon.get()) : nullptr; group && enabled()) {
    if (GarageScreen* garage = this->garage()) garage->StartFirstTimeUnlockAnimation(*offer->weaponVariable);
    SetInfo(group);
  }
  if (AnalyticsController::instance() && weapon) {
    // A purchase paid beforehand is reported as a gem purchase, whatever currency the offer names.
    const std::string_view reason = isAlreadyPaid                         ? "gem_purchase"
                                    : cost.currency == CurrencyType::Coin ? "gold_purchase"
                                    : cost.currency == CurrencyType::Gem  ? "gem_purchase"
                                                                          : "event_coin_purchase";
    AnalyticsController::tracker().TrackHexPartUnlocked(offer->weaponVariable->unlocalizedItemName, reason,
                                                        weapon->tierNumber(), weapon->power());
  }
  EventWeaponPurchase.Raise();
}

void WeaponInfoPopup::ShowPopup() {
  if (GarageScreen* garage = this->garage()) garage->CancelHandAnimation();
  // The opening animation plays only for a hidden or closing panel. Refreshing an open one, as
  // SetInfo does after an upgrade, skips it and goes straight to OpenPopup and the event.
  if (!node().activeSelf() || _isHiding) {
    if (Node* contents = _contents.get()) {
      Tweens::Kill(*contents);
      // Scale 0 is set before the node is activated below, so the contents do not flash at full
      // size before they grow.
      contents->transform().SetLocalScale(0);
      _isShowing = true;
      Tweens::Scale(*contents, 1, 0.3f)
          .SetEase(Ease::OutBack)
          .OnComplete(
              [this] {
                _isShowing = false;
                if (EventPopupShowAnimationComplete.hasListeners()) EventPopupShowAnimationComplete.Raise();
              },
              this);
    }
    _isHiding = false;
    node().SetActive(true);
  }
  OpenPopup();
  EventPopupOpen.Raise();
}

// Calls on a hidden or closing panel are ignored, so one closing raises EventPopupClose once. That
// event comes as the shrinking starts; OnHideAnimationComplete marks its end, or runs at once when
// there are no contents to animate.
void WeaponInfoPopup::HidePopup() {
  if (_isHiding || !node().activeSelf()) return;
  ClosePopup();
  _isHiding = true;
  _isShowing = false;
  if (Node* contents = _contents.get()) {
    // Finishes an opening that is still running, so the shrink starts from its end state and the
    // two tweens do not pull at the same scale.
    Tweens::Complete(*contents);
    Tweens::Scale(*contents, 0, 0.3f)
        .OnComplete(
            [this] {
              _isHiding = false;
              OnHideAnimationComplete();
            },
            this);
  } else {
    _isHiding = false;
    OnHideAnimationComplete();
  }
  EventPopupClose.Raise();
}

// Takes no payment, so the caller must have charged already; gemsSpent only selects the currency
// and amount reported to analytics. The shared pointer to the weapon is held throughout, because
// the group it came from may be replaced during the upgrade.
void WeaponInfoPopup::UpgradeAll(int gemsSpent) {
  if (!_activeSlot) return;
  const std::shared_ptr<Weapon> weapon = _activeSlot->anyWeapon();
  // Cost, level and name are read before the upgrade changes them. Going from level 4, analytics
  // gets level 5 together with the price that was paid to leave level 4.
  const int cost = weapon->nextUpgradeCost();
  if (weapon->level() >= weapon->maxLevel) return;
  if (BoulderUI* boulder = BoulderUI::Instance()) {
    for (WeaponSlotUI* slot : boulder->GetWeaponSlotsOfWeapon(*weapon)) slot->PulseWeapon();
  }
  const int oldLevel = weapon->level();
  const std::string name = weapon->weaponVariable() ? weapon->weaponVariable()->unlocalizedItemName : "";
  _activeSlot->UpgradeAll();
  EventWeaponsUpgrade.Raise();
  Inventory::activeInventory().didChangeBoulder = true;
  SoundManager::PlaySound("upgrade", true);
  // The upgrade rebuilt the cards: show the group that now holds the weapon.
  if (const auto group = Inventory::activeInventory().GetInventorySlot(weapon.get())) _activeSlot = group;
  SetInfo(_activeSlot);
  if (AnalyticsController::instance()) {
    AnalyticsController::tracker().TrackHexPartUpgraded(name, oldLevel + 1, gemsSpent > 0 ? "gems" : "gold", "weapon",
                                                        gemsSpent > 0 ? gemsSpent : cost, weapon->tierNumber(),
                                                        Weapon::LevelToPower(weapon->level()));
  }
}

}  // namespace sv
