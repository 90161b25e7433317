/*
 * Runs the weapon panel and its buttons. Both forms of SetInfo lead into it: an owned group fills
 * the upgrade view, an offer the buy view, and each sets its own one of _activeSlot and
 * _activeUnownedWeapon, clears the other and ends in ShowPopup. The buttons check the price, and
 * UpgradeAll and BuyWeapon then change the inventory and call SetInfo again, so the panel redraws
 * from the new state. HidePopup undoes what opening did to the boulder, the overlay, the list and
 * the drag subscriptions. Without a garage among its parents the panel skips the steps that need
 * one.
 */
#include "garage/screen/weapon_info_popup.h"

#include <algorithm>
#include <climits>

#include "core/helpers/number_format.h"
#include "economy/chest/lootbox_popup.h"
#include "economy/coins_controller.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/shards/shard_helper.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/screen/boulder_positioner.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_panel.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/item_widgets.h"
#include "garage/screen/popups/weapon_preview_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "services/ads/ad_bonus_popup.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/boulder_overlay.h"
#include "weapons/model/launch_type_extensions.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(UpgradeWeaponButton);
SV_COMPONENT(BuyWeaponButton);
SV_COMPONENT(UpgradeToGalaxyButton);
SV_COMPONENT(AdUpgradeWeaponButton);
SV_COMPONENT(TrialButton);
SV_COMPONENT(UnlockWeaponButton);
SV_COMPONENT(WeaponInfoPopup);

namespace {

/// The shard bag draws as though nothing were owned yet.
const ShardHelper::Shards NO_OWNED_SHARDS;

// Follows the currency of an offer, not the mode of the game. Anything but gems and event coins
// falls to the plain coins, so null means only that there is no controller.
CurrencyTracker* TrackerOf(CurrencyType currency) {
  CoinsController* coins = CoinsController::instance();
  if (!coins) return nullptr;
  switch (currency) {
    case CurrencyType::Gem: return &coins->gems();
    case CurrencyType::EventCoins: return &coins->eventCoins();
    default: return &coins->coins();
  }
}

}  // namespace

// The upgrade buttons.

void UpgradeWeaponButton::Describe(Fields& fields) {
  UpgradeButton::Describe(fields);
  fields("smallWidth", _smallWidth);
  fields("bigWidth", _bigWidth);
}

// The panel is searched for among the parents once. Upgrade passes the press on through this
// reference and does nothing if none was found.
void UpgradeWeaponButton::OnCreate() {
  UpgradeButton::OnCreate();
  _panel = node().GetComponentInParent<WeaponInfoPopup>();
}

// nextCost and isMaxed dereference the slot and its weapon unchecked, so this must hold before
// either is called.
bool UpgradeWeaponButton::hasItem() const { return _slot && !_slot->weapons().empty(); }

int UpgradeWeaponButton::nextCost() const { return _slot->anyWeapon()->nextUpgradeCost(); }

bool UpgradeWeaponButton::isMaxed() const {
  const Weapon& weapon = *_slot->anyWeapon();
  return weapon.level() >= weapon.maxLevel;
}

void UpgradeWeaponButton::SetInventorySlot(std::shared_ptr<InventorySlot> slot, bool isFreeUpgrade) {
  _slot = std::move(slot);
  // A null or empty slot is stored, but ends here before any price is read.
  if (!hasItem()) return;
  if (isFreeUpgrade && !isMaxed()) {
    CoinsController* coins = CoinsController::instance();
    const int cost = nextCost();
    // Adds the whole price, not the difference: with a price of 500 and a balance of 120 the
    // balance becomes 620, and 120 is left after paying. It comes before Refresh, so the button is
    // drawn against the new balance.
    if (coins && coins->activeCoins().Get() < cost) coins->activeCoins().Add(cost);
  }
  Refresh();
}

void UpgradeWeaponButton::Resize(bool setBig) {
  RectTransform::Ensure(node()).SetWidth(setBig ? _bigWidth : _smallWidth);
}

// The price is gone by now. UpgradeAll raises the whole group and comes back to this button
// through SetInfo, which gives it the next price.
void UpgradeWeaponButton::Upgrade(int gemsSpent) {
  if (WeaponInfoPopup* panel = _panel.get()) panel->UpgradeAll(gemsSpent);
}

// The buy button.

void BuyWeaponButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("label", _label);
}

void BuyWeaponButton::OnCreate() {
  BaseButton::OnCreate();
  _panel = node().GetComponentInParent<WeaponInfoPopup>();
}

void BuyWeaponButton::SetBuyData(std::shared_ptr<WeaponTierInfo> weapon, bool isForcedPurchase) {
  _weaponInfo = std::move(weapon);
  if (!_weaponInfo) return;
  // Read here for the label and the top-up only; BuyWeapon asks the offer for its cost again when
  // it takes the price.
  const WeaponTierInfo::Cost cost = _weaponInfo->GetCurrencyCost();
  _currency = cost.currency;
  _price = cost.amount;
  if (CurrencyTracker* tracker = isForcedPurchase ? TrackerOf(_currency) : nullptr;
      tracker && tracker->Get() < _price) {
    tracker->Add(_price);
  }
  if (_label) {
    const std::string buy = SVLocalization::GetTranslation("BUY_LABEL");
    // A price of 0 shows the word for free in place of a currency sprite and a number.
    _label->SetText(
        _price != 0
            ? fmt::format("{}\n{}{}", buy, CurrencyTypeExtensions::GetSpriteString(_currency), ToCommaString(_price))
            : fmt::format("{}\n<size=75%>({})</size>", buy, SVLocalization::GetTranslation("FREE_LABEL")));
  }
  // Asked after the top-up, so a forced purchase that started short is judged with the added
  // money.
  button().SetInteractable(_weaponInfo->CanAfford());
}

void BuyWeaponButton::OnClick() {
  BaseButton::OnClick();
  // The balance may have changed since SetBuyData set the button, so it is asked again at the
  // press. No money moves here: the false tells BuyWeapon that the price is still to be taken.
  if (!_weaponInfo || !_weaponInfo->CanAfford()) return;
  if (WeaponInfoPopup* panel = _panel.get()) panel->BuyWeapon(_weaponInfo, false, 0);
}

// The galaxy button.

void UpgradeToGalaxyButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("galaxyWeaponCost", _galaxyWeaponCost);
  fields("costText", _costText);
}

// The label is written once, at creation, while CanAfford and OnClick read the price variable anew
// each time.
void UpgradeToGalaxyButton::OnCreate() {
  BaseButton::OnCreate();
  if (_costText && _galaxyWeaponCost) {
    _costText->SetText(CurrencyTypeExtensions::GetSpriteString(CurrencyType::Gem) +
                       ToCommaString(_galaxyWeaponCost->Value()));
  }
}

bool UpgradeToGalaxyButton::CanAfford() const {
  CoinsController* coins = CoinsController::instance();
  return coins && _galaxyWeaponCost && coins->gems().Get() >= _galaxyWeaponCost->Value();
}

// Asks the main inventory by weapon type instead of testing the slot's own weapon, because the
// slot may come from the event inventory. False for an empty slot, for a type the main profile
// does not own and for one that is galaxy already.
bool UpgradeToGalaxyButton::IsOffered(const InventorySlot& slot) {
  if (slot.weapons().empty()) return false;
  const std::shared_ptr<Weapon> owned = Inventory::mainInventory().GetAnyWeaponOfType(slot.anyWeapon()->type());
  return owned && !owned->isGalaxyWeapon();
}

void UpgradeToGalaxyButton::OnClick() {
  BaseButton::OnClick();
  if (!_slot || _slot->weapons().empty() || !CanAfford()) return;
  // The galaxy tier belongs to the main profile, also from the event garage; without its weapon the gems would buy
  // nothing.
  if (!IsOffered(*_slot)) return;
  const std::shared_ptr<WeaponVariable> variable = _slot->anyWeapon()->weaponVariable();
  if (!variable) return;
  // The checks above come before this line because nothing below gives the gems back. CanAfford
  // has also shown that the controller and the price exist, so both are used here without a test.
  CoinsController::instance()->gems().Subtract(_galaxyWeaponCost->Value());
  Inventory& main = Inventory::mainInventory();
  const std::shared_ptr<Weapon> owned = main.GetAnyWeaponOfType(variable->weaponType);
  // Read before the add, since the weapon that comes out of it may be another object. A negative
  // slot means there is no place to equip the result in again.
  const int slotIndex = owned->equipSlot();
  // The galaxy weapon is built with the owned weapon's level, so one at level 7 goes in at level 7
  // and only its tier rises.
  const std::shared_ptr<Weapon> merged =
      main.AddToInventory(std::make_shared<Weapon>(*variable, owned->level(), Weapon::GALAXY_WEAPON_TIER_NUMBER, true));
  if (merged && slotIndex >= 0) merged->EquipWeapon(slotIndex, true);
  main.UpdateWeapons();
  SoundManager::PlaySound("upgrade", true);
  // The panel shows the weapon of the profile in use, which in event mode is not the one just raised.
  WeaponInfoPopup* panel = node().GetComponentInParent<WeaponInfoPopup>();
  // The profile in use may hold no weapon of this type; then the panel keeps what it shows.
  if (const auto group = Inventory::activeInventory().GetInventorySlot(variable->weaponType); panel && group) {
    panel->SetInfo(group);
  }
}

// The buttons without a price.

void AdUpgradeWeaponButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("adUIContainer", _adUIContainer);
  fields("freeUIContainer", _freeUIContainer);
}

// Set at each enable, so the free look returns whichever container was active before.
void AdUpgradeWeaponButton::OnEnable() {
  BaseButton::OnEnable();
  Show(_adUIContainer, false);
  Show(_freeUIContainer, true);
}

void TrialButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("adText", _adText);
  fields("adIcon", _adIcon);
  fields("freeText", _freeText);
}

void TrialButton::Setup(bool isFree) {
  Show(_freeText, isFree);
  Show(_adIcon, !isFree);
  Show(_adText, !isFree);
}

// The panel.

void WeaponInfoPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("boulderBlocker", _boulderBlocker);
  fields("contents", _contents);
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("underpoweredText", _underpoweredText);
  fields("powers", _powers);
  fields("statsContainer", _statsContainer);
  fields("statsRowTemplate", _statsRowTemplate);
  fields("statsTemplate", _statsTemplate);
  fields("boulderPositioner", _boulderPositioner);
  fields("inventoryList", _inventoryList);
  fields("upgradeButtons", _upgradeButtons);
  fields("upgradeButton", _upgradeButton);
  fields("buyButton", _buyButton);
  fields("previewButton", _previewButton);
  fields("galaxyButton", _galaxyButton);
  fields("trialButton", _trialButton);
  fields("trialActiveButton", _trialActiveButton);
  fields("unlockWeaponButton", _unlockWeaponButton);
  fields("shardProgressContainer", _shardProgressContainer);
  fields.Action("HidePopup", [this] { HidePopup(); });
  fields.Action("PreviewWeapon", [this] { PreviewWeapon(); });
}

UpgradeWeaponButton* WeaponInfoPopup::upgradeButton() const { return _upgradeButton.get(); }
BuyWeaponButton* WeaponInfoPopup::buyButton() const { return _buyButton.get(); }
TrialButton* WeaponInfoPopup::trialButton() const { return _trialButton.get(); }
UpgradeToGalaxyButton* WeaponInfoPopup::galaxyButton() const { return _galaxyButton.get(); }

void WeaponInfoPopup::OnCreate() { _garage = node().GetComponentInParent<GarageScreen>(); }

void WeaponInfoPopup::Start() {
  GarageScreen* garage = this->garage();
  // The map's purchase popup carries a copy with no garage, which stays as it is.
  if (!garage) return;
  // Switched off directly and not through HidePopup, so no closing animation or close event runs
  // at startup.
  node().SetActive(false);
  if (GarageTabController* tabs = garage->tabController()) {
    tabs->EventTabChange.Subscribe(this, &WeaponInfoPopup::OnTabChange);
  }
}

// The drag events are static and the tabs belong to the garage, so either may outlive the panel
// and would go on calling it. Both subscriptions end before the base class tears down.
void WeaponInfoPopup::OnDestroy() {
  GarageScreen* garage = this->garage();
  if (GarageTabController* tabs = garage ? garage->tabController() : nullptr) tabs->EventTabChange.Unsubscribe(this);
  SetDragger(false);
  BasePopup::OnDestroy();
}

// Deactivation can cut an animation short before its callback clears the flag. A leftover
// _isHiding would make every later HidePopup return at once, and a leftover _isShowing would keep
// isShown false.
void WeaponInfoPopup::OnDisable() {
  BasePopup::OnDisable();
  _isHiding = false;
  _isShowing = false;
}

bool WeaponInfoPopup::isOpenOrOpening() const { return node().activeSelf() && !_isHiding; }

// Stricter than isOpenOrOpening: it is also false while the panel is still growing.
bool WeaponInfoPopup::isShown() const { return node().activeSelf() && !_isHiding && !_isShowing; }

// Only leaving the weapons page closes the panel. ShowPopup switches to that page itself, and that
// change passes through here without effect.
void WeaponInfoPopup::OnTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen) {
  if (oldScreen == GarageTabScreen::Weapons && newScreen != GarageTabScreen::Weapons && node().activeSelf()) {
    HidePopup();
  }
}

// A found garage is kept, a failed search is not: the map's copy searches its parents again on
// each call.
GarageScreen* WeaponInfoPopup::garage() {
  // A panel that starts hidden is filled in before it is ever created.
  if (!_garage) _garage = node().GetComponentInParent<GarageScreen>();
  return _garage.get();
}

// Inactive children count too, so the garage's boulder is found while its page is hidden. Without
// a garage the shared instance is used.
BoulderUI* WeaponInfoPopup::Boulder() {
  GarageScreen* garage = this->garage();
  return garage ? garage->node().GetComponentInChildren<BoulderUI>(Include::Inactive) : BoulderUI::Instance();
}

// The panel's own list is returned even while it is hidden; only the fallback from the current
// garage has to be active.
InventoryList* WeaponInfoPopup::FindInventoryList() {
  if (InventoryList* list = _inventoryList.get()) return list;
  Log::Warning("[WeaponInfoPopup] Did not find inventory list instance.");
  GarageScreen* garage = GarageScreen::Current();
  InventoryList* list = garage ? garage->inventoryList() : nullptr;
  return list && list->node().activeInHierarchy() ? list : nullptr;
}

void WeaponInfoPopup::SetTitle(const std::string& name, const WeaponVariable& variable) {
  if (!_titleText) return;
  _titleText->SetText(fmt::format(
      "{} <size=75%>[{}]</size>", name,
      SVLocalization::GetTranslation(LaunchTypeExtensions::GetLaunchTypeLocalizationKey(variable.activationType))));
}

// A null or empty group leaves the panel as it was. The slot is taken by value, so a caller may
// pass the panel's own _activeSlot, as UpgradeAll does. _activeSlot must be set before ShowPopup,
// which picks the boulder slots to highlight from it.
void WeaponInfoPopup::SetInfo(std::shared_ptr<InventorySlot> slot) {
  if (!slot || slot->weapons().empty()) return;
  _activeSlot = std::move(slot);
  _activeUnownedWeapon.reset();
  const Weapon& any = *_activeSlot->anyWeapon();
  if (const auto& variable = any.weaponVariable()) SetTitle(_activeSlot->GetWeaponInfoTitle(), *variable);
  if (_descriptionText) _descriptionText->SetText(_activeSlot->GetWeaponInfoDescription());
  if (_powers) _powers->SetLevel(any.level(), any.maxLevel, 1);
  if (InventoryList* list = _inventoryList.get()) {
    // Items stay undraggable in the list while the panel is open; HidePopup allows it again.
    list->SetItemDragEnabled(false);
    if (list->node().activeInHierarchy()) list->HighlightWeapon(_activeSlot.get());
  }
  ShowAsUpgradePopup(_activeSlot);
  SetDragger(true);
  ShowPopup();
}

// The panel is reused for both views, so each view must hide whatever the other may have left on.
// A control added to one of them needs a line in the other.
void WeaponInfoPopup::ShowAsUpgradePopup(const std::shared_ptr<InventorySlot>& slot) {
  Show(_shardProgressContainer, false);
  Show(_trialButton, false);
  Show(_trialActiveButton, false);
  Show(_previewButton, false);
  Show(_unlockWeaponButton, false);
  const Weapon& any = *slot->anyWeapon();
  SetupStatBars(any.GetStats());
  Show(_statsContainer, true);
  GarageScreen* garage = this->garage();
  for (const Ref<UpgradeWeaponButton>& button : _upgradeButtons) {
    if (!button) continue;
    // The slot goes in before the button is activated, so it appears with its own price. The
    // garage is asked for each button, and without a garage no upgrade is free.
    button->SetInventorySlot(slot, garage && garage->TakeForcedUpgradeTopUp(any.nextUpgradeCost()));
    button->node().SetActive(true);
  }
  if (UpgradeToGalaxyButton* galaxy = _galaxyButton.get()) {
    // In event mode the shown weapon and the main profile's weapon of that type can differ in
    // tier, so both are tested. If either is galaxy, the button stays hidden.
    const bool offered = !any.isGalaxyWeapon() && UpgradeToGalaxyButton::IsOffered(*slot);
    if (offered) galaxy->SetInventorySlot(slot);
    galaxy->node().SetActive(offered);
  }
  Show(_buyButton, false);
  if (_upgradeButton) _upgradeButton->Resize(true);
  const Inventory::Weapons underpowered = Inventory::activeInventory().GetUnderpoweredEquippedWeapons();
  // One underpowered weapon is enough to mark the whole group.
  const bool isUnderpowered = std::ranges::any_of(slot->weapons(), [&](const auto& weapon) {
    return std::ranges::find(underpowered, weapon) != underpowered.end();
  });
  Show(_underpoweredText, isUnderpowered);
}

void WeaponInfoPopup::SetInfo(std::shared_ptr<WeaponTierInfo> weaponInfo) {
  if (!weaponInfo || !weaponInfo->weaponVariable) return;
  // With no active slot HighlightWeaponsOnBoulder finds nothing to highlight, so an offer dims the
  // boulder without picking out a weapon.
  _activeSlot.reset();
  _activeUnownedWeapon = std::move(weaponInfo);
  SetDragger(true);
  const WeaponVariable& variable = *_activeUnownedWeapon->weaponVariable;
  SetTitle(SVLocalization::GetTranslation(variable.itemNameLocId), variable);
  if (_descriptionText) _descriptionText->SetText(SVLocalization::GetTranslation(variable.itemDescriptionLocId));
  // An offer has no level of its own yet, so its unlock level is shown against the highest level
  // of its tier.
  if (_powers) _powers->SetLevel(_activeUnownedWeapon->unlockLevel, _activeUnownedWeapon->maxLevelOfTier(), 1);
  if (InventoryList* list = _inventoryList.get()) {
    list->SetItemDragEnabled(false);
    if (list->node().activeInHierarchy()) list->HighlightWeapon(_activeUnownedWeapon.get());
  }
  GarageScreen* garage = this->garage();
  // Only a garage can call the purchase forced, so opening an offer on the map's copy adds no
  // money.
  ShowAsBuyPopup(_activeUnownedWeapon, garage && garage->TakeForcedPurchaseTopUp(*_activeUnownedWeapon));
  ShowPopup();
}

void WeaponInfoPopup::ShowAsBuyPopup(const std::shared_ptr<WeaponTierInfo>& weaponInfo, bool isForcedPurchase) {
  Show(_statsContainer, false);
  Show(_galaxyButton, false);
  Show(_trialButton, false);
  Show(_trialActiveButton, false);
  Show(_unlockWeaponButton, false);
  Show(_shardProgressContainer, false);
  Show(_underpoweredText, false);
  for (const Ref<UpgradeWeaponButton>& button : _upgradeButtons) Show(button, false);
  // The preview button needs a video to play; an offer without a video name goes without it.
  Show(_previewButton, !weaponInfo->weaponVariable->previewVideoName.empty());
  if (_buyButton) {
    _buyButton->SetBuyData(weaponInfo, isForcedPurchase);
    _buyButton->node().SetActive(true);
  }
}

// Spreads the bars over at most two rows and keeps them for reuse. Five stats put 0, 2 and 4 in
// the first row and 1 and 3 in the second: k % 2 picks the row and k / 2 the place in it.
void WeaponInfoPopup::SetupStatBars(const std::vector<UpgradeStat>& stats) {
  const size_t rows = std::min<size_t>(2, stats.size());
  // Runs to the larger of the needed and the existing count, so missing rows are made and surplus
  // ones hidden. Going from two stats to one switches the second row off without destroying it.
  for (size_t r = 0; r < std::max(rows, _statRows.size()); ++r) {
    if (r >= _statRows.size()) {
      if (!_statsRowTemplate || !_statsContainer) break;
      _statRows.push_back(&Instantiate(*_statsRowTemplate, {.parent = _statsContainer.get()}));
    }
    if (RectTransform* row = _statRows[r].get()) row->node().SetActive(r < rows);
  }
  for (size_t k = 0; k < std::max(stats.size(), _statDisplays.size()); ++k) {
    // If only one row could be made, the odd bars join it; with no row at all the bars go straight
    // into the container.
    RectTransform* row = _statRows.empty() ? nullptr : _statRows[k % 2 < _statRows.size() ? k % 2 : 0].get();
    Node* parent = row ? &row->node() : _statsContainer.get();
    if (k >= _statDisplays.size()) {
      if (!_statsTemplate || !parent) break;
      _statDisplays.push_back(&Instantiate(*_statsTemplate, {.parent = parent}));
    }
    StatDisplay* display = _statDisplays[k].get();
    if (!display) continue;
    display->node().SetActive(k < stats.size());
    // A surplus bar is only hidden. It keeps its old values until a weapon with enough stats fills
    // it again.
    if (k >= stats.size()) continue;
    if (parent && display->node().parent() != parent) display->node().SetParent(parent, Keep::Local);
    display->node().SetSiblingIndex(static_cast<int>(k / 2));
    const UpgradeStat& stat = stats[k];
    display->SetValue(stat.currentFill, stat.upgradeFill, stat.name, stat.currentValue, stat.upgradeValue);
  }
}

// ShowPopup calls this once the panel is active, because SetupStatBars may have filled the bars
// while it was still switched off. Hidden bars are skipped.
void WeaponInfoPopup::RebuildStatLayouts() {
  for (const Ref<StatDisplay>& display : _statDisplays) {
    if (display && display->node().activeSelf()) display->RebuildLayout();
  }
}

void WeaponInfoPopup::BuyWeapon(std::shared_ptr<WeaponTierInfo> weaponToBuy, bool isAlreadyPaid, int /*gemSpent*/) {
  if (!weaponToBuy || !weaponToBuy->weaponVariable) return;
  const WeaponTierInfo::Cost cost = weaponToBuy->GetCurrencyCost();
  // The cost is read once, so the amount checked is the amount taken. A short balance or a missing
  // tracker returns before anything has changed.
  if (!isAlreadyPaid) {
    CurrencyTracker* tracker = TrackerOf(cost.currency);
    if (!tracker || tracker->Get() < cost.amount) return;
    tracker->Subtract(cost.amount, "purchase_weapon");
  }
  if (_buyButton) Punch(_buyButton->node());
  // The map's copy, which has no garage, sells the map's weapons: the main profile's, even in event mode.
  Inventory& inventory = garage() ? Inventory::activeInventory() : Inventory::mainInventory();
  const std::shared_ptr<Weapon> weapon = weaponToBuy->CreateWeapon(false);
  inventory.AddToInventory(weapon);
  // The list is updated before SetInfo highlights a card in it, so the new weapon is already in
  // the inventory it draws from.
  if (InventoryList* list = FindInventoryList()) list->ForceUpdate();
  SoundManager::PlaySound("upgrade", true);
  // SetInfo below drops _activeUnownedWeapon, but weaponToBuy is held by value, so this reference
  // stays good down to the tracking call.
  const WeaponVariable& variable = *weaponToBuy->weaponVariable;
  if (const auto group = inventory.GetInventorySlot(variable.weaponType); group && enabled()) {
    if (GarageScreen* garage = this->garage()) garage->StartFirstTimeUnlockAnimation(variable);
    // Switches the panel from the buy view to the upgrade view of the group that now holds the
    // weapon.
    SetInfo(group);
  }
  if (AnalyticsController::instance() && weapon) {
    // A purchase paid beforehand is reported as a gem purchase whatever the currency of the offer;
    // otherwise the currency decides.
    const std::string_view reason = isAlreadyPaid                         ? "gem_purchase"
                                    : cost.currency == CurrencyType::Coin ? "gold_purchase"
                                    : cost.currency == CurrencyType::Gem  ? "gem_purchase"
                                                                          : "event_coin_purchase";
    AnalyticsController::tracker().TrackHexPartUnlocked(variable.unlocalizedItemName, reason, weapon->tierNumber(),
                                                        PowerDisplay::LevelToPower(weapon->level()));
  }
  // Raised last, so listeners find the weapon in the inventory and the panel redrawn.
  EventWeaponPurchase.Raise();
}

// Works in the buy view only, since showing an owned weapon clears _activeUnownedWeapon.
void WeaponInfoPopup::PreviewWeapon() {
  if (!_activeUnownedWeapon || !_activeUnownedWeapon->weaponVariable) return;
  const auto popups = PopupController::instance();
  if (const Ref<WeaponPreviewPopup> preview = popups ? popups->weaponPreviewPopup() : nullptr) {
    preview->Show({}, _activeUnownedWeapon->weaponVariable);
  }
}

void WeaponInfoPopup::GiveShards() {
  const WeaponController* weapons = WeaponController::instance();
  const int count = weapons && weapons->shardsPerAd ? weapons->shardsPerAd->Value() : 0;
  const auto popups = PopupController::instance();
  const Ref<AdBonusPopup> bag = popups ? popups->adShardPopup() : nullptr;
  if (!bag) return Log::Warning("[WeaponInfoPopup] There is no shard bag to offer.");
  const Ref<WeaponInfoPopup> self = this;
  // The callbacks run later, when the panel may be gone or may show an owned weapon. They hold a
  // Ref instead of a bare this, and then do nothing.
  const auto showAgain = [self] {
    if (self && self->_activeUnownedWeapon) self->SetInfo(self->_activeUnownedWeapon);
  };
  const std::string title = "Open Shard Bag";
  bag->Show(
      &title, fmt::format("+{}", count), "get_shards", "garage_shards", false,
      [count, showAgain](bool success) {
        if (success) {
          const LootboxReward reward =
              LootboxReward::CreateShardReward(ShardHelper::GetRandomShards(count, 1000, false, &NO_OWNED_SHARDS));
          LootboxPopup::ShowPopup(reward, LootboxPopup::Rarity::Basic, "get_shards", nullptr, nullptr, nullptr,
                                  "Shard Bag");
        }
        // The offer comes back whether or not the ad gave a reward; the same function also serves
        // as the bag's last callback.
        showAgain();
      },
      showAgain);
}

void WeaponInfoPopup::HighlightWeaponsOnBoulder() {
  GarageScreen* garage = this->garage();
  BoulderOverlay* overlay = garage ? garage->fullBoulderOverlay() : nullptr;
  BoulderUI* boulder = Boulder();
  std::vector<WeaponSlotUI*> shown;
  if (_activeSlot && boulder) {
    const Weapon& any = *_activeSlot->anyWeapon();
    for (WeaponSlotUI* slot : boulder->weaponSlots()) {
      if (slot->currentWeapon && slot->currentWeapon->IsSameWeapon(any)) shown.push_back(slot);
    }
  }
  if (overlay) {
    // The slots of the shown weapon keep their colours over the dimmed boulder.
    const std::vector<Ref<Node>> authored = overlay->objectsToIgnore;
    for (WeaponSlotUI* slot : shown) {
      for (Graphic* graphic : slot->node().GetComponentsInChildren<Graphic>())
        overlay->objectsToIgnore.push_back(&graphic->node());
    }
    overlay->Show(true);
    // The authored list comes back right after Show, so the graphics of this weapon do not stay
    // exempt when the next one is shown.
    overlay->objectsToIgnore = authored;
  }
  for (WeaponSlotUI* slot : shown) {
    // The slot grows by a fifth, so it moves behind its siblings in order to be drawn over them.
    // Killing the old tween lets the growth start from the present scale, even halfway through
    // shrinking.
    slot->node().SetAsLastSibling();
    Tweens::Kill(slot->node());
    Tweens::Scale(slot->node(), 1.2f, 0.25f);
  }
}

void WeaponInfoPopup::ShowPopup() {
  GarageScreen* garage = this->garage();
  if (garage) {
    garage->CancelHandAnimation();
    if (GarageTabController* tabs = garage->tabController()) tabs->ShowScreen(GarageTabScreen::Weapons);
  }
  HighlightWeaponsOnBoulder();
  // SetInfo also ends here when it only redraws an open panel, and then nothing animates. A panel
  // on its way out is turned round: the flag is cleared and PlayShowAnimation kills the shrinking
  // tween before it can finish the close.
  if (!node().activeSelf() || _isHiding) {
    _isHiding = false;
    node().SetActive(true);
    PlayShowAnimation();
  }
  OpenPopup();
  if (BoulderPositioner* positioner = _boulderPositioner.get())
    positioner->SetPosition(BoulderPositioner::Position::Up, true);
  RebuildStatLayouts();
  // Raised on each call, so also after an upgrade or purchase that redraws a panel already open.
  EventPopupOpen.Raise();
}

void WeaponInfoPopup::PlayShowAnimation() {
  Node* contents = _contents.get();
  // Without contents there is nothing to animate: the panel counts as shown at once, and the
  // completion event is not raised.
  if (!contents) return;
  _isShowing = true;
  Tweens::Kill(*contents);
  contents->transform().SetLocalScale(0);
  Tweens::Scale(*contents, 1, 0.3f)
      .SetEase(Ease::OutBack)
      .OnComplete(
          [this] {
            _isShowing = false;
            if (EventPopupShowAnimationComplete.hasListeners()) EventPopupShowAnimationComplete.Raise();
          },
          this);
}

void WeaponInfoPopup::PlayHideAnimation() {
  Node* contents = _contents.get();
  // Without contents the close finishes right here, inside HidePopup, whose remaining steps then
  // run after it.
  if (!contents) {
    _isHiding = false;
    return OnHideAnimationComplete();
  }
  // A show animation still under way is brought to its end first, so the shrink starts from full
  // size.
  Tweens::Complete(*contents);
  _isShowing = false;
  Tweens::Scale(*contents, 0, 0.3f)
      .OnComplete(
          [this] {
            // Cleared before the closing is completed, so code that runs from there no longer sees
            // a panel on its way out.
            _isHiding = false;
            OnHideAnimationComplete();
          },
          this);
}

// A call on an inactive panel or during the hide animation does nothing, so one closing raises
// EventPopupClose once.
void WeaponInfoPopup::HidePopup() {
  if (_isHiding || !node().activeSelf()) return;
  ClosePopup();
  // Must be set before PlayHideAnimation, which clears it again at once when there are no
  // contents; the other way round it would stay set.
  _isHiding = true;
  PlayHideAnimation();
  if (BoulderUI* boulder = Boulder()) {
    // Every slot shrinks back, not just those of the current weapon, because several weapons may
    // have been shown since the panel opened.
    for (WeaponSlotUI* slot : boulder->weaponSlots()) {
      Tweens::Complete(slot->node());
      Tweens::Scale(slot->node(), 1, 0.25f);
    }
  }
  SetDragger(false);
  GarageScreen* garage = this->garage();
  if (BoulderOverlay* overlay = garage ? garage->fullBoulderOverlay() : nullptr) overlay->Hide();
  if (InventoryList* list = _inventoryList.get()) {
    list->SetItemDragEnabled(true);
    // The cast picks the overload for a weapon; a bare nullptr would fit the ones for a group and
    // an offer as well.
    list->HighlightWeapon(static_cast<const Weapon*>(nullptr));
    list->SetScrollRectEnabled(true);
  }
  // Back to the place of the page that is open now, which is not the weapons page when a tab change closed it.
  if (BoulderPositioner* positioner = _boulderPositioner.get(); positioner && garage && !garage->isTransitioning()) {
    const GarageTabController* tabs = garage->tabController();
    const GarageTab* tab = tabs ? tabs->GetTab(tabs->activeScreen()) : nullptr;
    // A page with no tab entry leaves the boulder up. While the garage is in transition the
    // position is not touched at all.
    positioner->SetPosition(tab ? tab->boulderPosition : BoulderPositioner::Position::Up, true);
  }
  // Raised as the closing starts: with contents to shrink, the panel stays active for another 0.3
  // seconds.
  EventPopupClose.Raise();
}

// SetInfo asks for the subscription on every redraw, and the flag keeps it to one, so a drag is
// not handled twice. Unsubscribing needs no such test, and OnDestroy calls it whether or not the
// panel was open.
void WeaponInfoPopup::SetDragger(bool subscribeToDrag) {
  if (subscribeToDrag) {
    if (std::exchange(_isSubscribedToDragger, true)) return;
    ItemDragger::EventDragStart().Subscribe(this, &WeaponInfoPopup::OnDragStart);
    ItemDragger::EventDragEnd().Subscribe(this, &WeaponInfoPopup::OnDragEnd);
    return;
  }
  ItemDragger::EventDragStart().Unsubscribe(this);
  ItemDragger::EventDragEnd().Unsubscribe(this);
  _isSubscribedToDragger = false;
}

void WeaponInfoPopup::OnDragStart() {
  Show(_boulderBlocker, false);
  GarageScreen* garage = this->garage();
  if (BoulderOverlay* overlay = garage ? garage->fullBoulderOverlay() : nullptr) overlay->Hide();
  if (BoulderPositioner* positioner = _boulderPositioner.get())
    positioner->SetPosition(BoulderPositioner::Position::Up, true);
  HidePopup();
}

void WeaponInfoPopup::OnDragEnd() {
  Show(_boulderBlocker, true);
  if (BoulderPositioner* positioner = _boulderPositioner.get())
    positioner->SetPosition(BoulderPositioner::Position::Up, true);
  HighlightWeaponsOnBoulder();
}

void WeaponInfoPopup::UpgradeAll(int gemsSpent) {
  if (!_activeSlot) return;
  // Held as a shared pointer because the upgrade regroups the weapons, and this one is still
  // needed afterwards to find its new group and for tracking.
  const std::shared_ptr<Weapon> weapon = _activeSlot->anyWeapon();
  // Read before the upgrade; afterwards the same call would give the price of the level after.
  const int cost = weapon->nextUpgradeCost();
  if (weapon->level() >= weapon->maxLevel) return;
  if (InventoryList* list = _inventoryList.get()) {
    if (InventorySlotDisplay* card = list->GetSlot(*weapon)) card->Pulse();
  }
  if (BoulderUI* boulder = Boulder()) {
    for (WeaponSlotUI* slot : boulder->GetWeaponSlotsOfWeapon(*weapon)) {
      slot->PulseWeapon();
      slot->PlayUpgradeParticles();
    }
  }
  // Level and name are taken before the upgrade for the tracker: a weapon at level 4 is reported
  // as raised to 5.
  const int oldLevel = weapon->level();
  const std::string name = weapon->weaponVariable() ? weapon->weaponVariable()->unlocalizedItemName : "";
  _activeSlot->UpgradeAll();
  EventWeaponsUpgrade.Raise();
  Inventory::activeInventory().didChangeBoulder = true;
  SoundManager::PlaySound("upgrade", true);
  // The upgrade regrouped the cards: show the group that now holds the weapon.
  if (const auto group = Inventory::activeInventory().GetInventorySlot(weapon.get())) _activeSlot = group;
  // Redraws the level, bars and prices, and highlights the weapon again. The panel is already
  // open, so it does not animate.
  SetInfo(_activeSlot);
  if (AnalyticsController::instance()) {
    // gemsSpent decides both the currency and the amount: 3 is reported as 3 gems, 0 as the coin
    // price read above.
    AnalyticsController::tracker().TrackHexPartUpgraded(name, oldLevel + 1, gemsSpent > 0 ? "gems" : "gold", "weapon",
                                                        gemsSpent > 0 ? gemsSpent : cost, weapon->tierNumber(),
                                                        PowerDisplay::LevelToPower(weapon->level()));
  }
  if (weapon->weaponVariable()) {
    Log::Info("Shards Left (end): {}", Inventory::activeInventory().GetNumShards(*weapon->weaponVariable()));
  }
}

}  // namespace sv
