/*
 * Runs the garage's weapon list, from building its cards to putting a weapon on the boulder.
 * InventoryList rebuilds on inventory events, filling a reused pool of InventoryDisplay cards with
 * the owned groups first and the weapons for sale after them. A card sorts each gesture into a
 * tap, a scroll passed on to the list, or a weapon drag. A drag leaves its weapon in
 * ItemSlot::draggedWeapon until the release, when ItemSlot::Drop equips it in the nearest slot.
 * The equip changes the inventory, whose events lead back to a rebuild.
 */
#include "garage/ui/inventory_list.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "engine/device/display.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/ui/boulder_view.h"
#include "garage/ui/garage_screen.h"
#include "garage/ui/weapon_info_popup.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"
#include "ui/tutorials/tutorial_checker.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_controller.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(InventoryDisplay);
SV_COMPONENT(InventoryList);

// A card.

void InventoryDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("icon", _icon);
  fields("container", _container);
  fields("powerText", _powerText);
  fields("newViolator", _newViolator);
  fields("upgradeViolator", _upgradeViolator);
  fields("freeViolator", _freeViolator);
  fields("countBox", _countBox);
  fields("countText", _countText);
  fields("dragPicture", _dragPicture);
  fields("highlight", _highlight);
}

void InventoryDisplay::OnCreate() {
  BaseButton::OnCreate();
  _scrollView = node().GetComponentInParent<ScrollView>();
  _garage = node().GetComponentInParent<GarageScreen>();
}

// Measures the angle from the horizontal, with left and right, up and down treated alike. A move
// of (10, 5) is about 27 degrees and counts as sideways; (10, 8) is about 39 and does not. No
// movement is not sideways.
bool InventoryDisplay::IsSideways(Vec2 delta) {
  if (delta.x == 0 && delta.y == 0) return false;
  const float degrees = std::atan2(std::abs(delta.y), std::abs(delta.x)) * RAD_TO_DEG;
  return degrees < 35;
}

// Turns the card into one for an owned group. A card holds either a group or an offer, and the
// other is dropped here, since the rest of the class tells the two kinds apart by which one is
// set.
void InventoryDisplay::SetOwned(std::shared_ptr<InventorySlot> group) {
  _group = std::move(group);
  _offer.reset();
  if (!_group || _group->weapons().empty()) return;
  const Weapon& weapon = *_group->anyWeapon();
  if (_icon) {
    _icon->SetSprite(weapon.GetInventoryIcon());
    // White undoes the tint that SetPriced gives the icon when the same card last showed an offer.
    _icon->SetColor(Color::White());
  }
  if (_container) {
    _container->SetSprite(weapon.GetInventoryContainer());
    _container->SetColor(weapon.GetHudIconContainerColor());
  }
  if (_dragPicture) _dragPicture->SetSprite(weapon.GetBoulderSprite());
  if (_powerText)
    _powerText->SetText(fmt::format("{}{}", weapon.power(), SVLocalization::GetTranslation("POWER_LABEL")));
  // An offered free upgrade shows as a tip; else a new card says so, and an affordable upgrade shows its badge.
  const int freeKind = SaveController::GetInt(GarageScreen::FREE_WEAPON_UPGRADE_WEAPON_KEY, -1);
  const bool hasFreeUpgrade = freeKind >= 0 && freeKind == weapon.index();
  CoinsController* coins = CoinsController::instance();
  const WeaponUpgradeLevel* next = weapon.nextUpgradeLevel();
  const int shardNeed = next ? next->shardsToUpgrade() : 0;
  // A need of 0, which is also what a weapon without a next level gives, is met without looking at
  // the shards. Above 0 the player must hold at least that many of this weapon's shards.
  const bool shardsMet =
      shardNeed == 0 || (shardNeed > 0 && weapon.weaponVariable() &&
                         Inventory::activeInventory().GetNumShards(*weapon.weaponVariable()) >= shardNeed);
  // The maximum level is tested first, so the cost of a next upgrade is not asked for when there
  // is none. Without a coins controller nothing counts as affordable.
  const bool canUpgrade =
      !weapon.isMaxLevel() && shardsMet && coins && coins->activeCoins().Get() >= weapon.nextUpgradeCost();
  if (_newViolator) _newViolator->SetActive(!hasFreeUpgrade && _group->isNew());
  if (_upgradeViolator) _upgradeViolator->SetActive(!hasFreeUpgrade && !_group->isNew() && canUpgrade);
  if (_freeViolator) _freeViolator->SetActive(hasFreeUpgrade && !weapon.isMaxLevel());
  // The box appears from two owned weapons up, but the number in it is what is left to mount: 3
  // owned with 2 equipped shows 1.
  const int unequipped = _group->totalNum() - _group->equippedNum();
  if (_countBox) _countBox->SetActive(_group->totalNum() > 1);
  if (_countText) _countText->SetText(std::to_string(unequipped));
}

// Turns the card into one for a weapon on sale. Dropping the group also keeps the card from being
// dragged, as TryStartDrag needs a group to take a weapon from.
void InventoryDisplay::SetPriced(std::shared_ptr<WeaponTierInfo> offer) {
  _group.reset();
  _offer = std::move(offer);
  if (!_offer || !_offer->weaponVariable) return;
  const WeaponVariable& variable = *_offer->weaponVariable;
  if (_icon) {
    _icon->SetSprite(variable.GetInventoryIcon(1));
    _icon->SetColor(Color{0.75f, 0.75f, 0.8f, 1});
  }
  if (_container) {
    _container->SetSprite(variable.GetInventoryContainer(1));
    _container->SetColor(_offer->GetHudIconContainerColor());
  }
  if (_dragPicture) _dragPicture->SetSprite(variable.GetBoulderSprite(1));
  if (_powerText) {
    // A gem price takes precedence over a coin price, and the card reads as free only when neither
    // is above 0.
    if (_offer->gemUnlockCost > 0) {
      _powerText->SetText(fmt::format("<sprite=1>{}", _offer->gemUnlockCost));
    } else if (_offer->coinUnlockCost <= 0) {
      _powerText->SetText(SVLocalization::GetTranslation("FREE_LABEL"));
    } else if (CoinsController* coins = CoinsController::instance()) {
      _powerText->SetText(fmt::format("{} {}", coins->activeCurrencySpriteString(), _offer->coinUnlockCost));
    }
  }
  // The badges belong to owned weapons, and a reused card may still have them on.
  for (const Ref<Node>& badge : {_newViolator, _upgradeViolator, _freeViolator, _countBox}) {
    if (badge) badge->SetActive(false);
  }
}

void InventoryDisplay::HighlightSlot(bool active) {
  if (_highlight) _highlight->SetActive(active);
}

void InventoryDisplay::PlayCountChangedAnimation() {
  // With a single weapon the count box is hidden, so the whole card pulses instead. As the scale
  // is reset first, repeated calls don't add up.
  Node& box = _countBox && _countBox->activeSelf() ? *_countBox : node();
  Tweens::Kill(box);
  box.transform().SetLocalScale(1);
  Tweens::Scale(box, 1.15f, 0.175f).SetLoops(2, Loop::Yoyo);
}

// Nothing starts here, because the kind of gesture is not known yet. OnDrag decides it through
// TryStartDrag once the pointer has gone far enough.
void InventoryDisplay::OnBeginDrag(const PointerEvent& /*event*/) {}

// Decides once for each gesture whether it scrolls the list, drags a weapon or does nothing.
// OnDrag calls it until _hasBegunDrag is set, and from then on the choice stands until the
// release, even if the pointer changes direction.
void InventoryDisplay::TryStartDrag(const PointerEvent& event) {
  if (_hasBegunDrag) return;
  _wasDrag = _wasScroll = false;
  // A screen that reports no density is taken to have 100 dots an inch.
  const float dpi = Display::dpi() > 0 ? Display::dpi() : 100;
  const Vec2 moved = event.position - event.pressPosition;
  // Pixels become centimetres, so the threshold of half a centimetre feels the same on any screen.
  // At 100 dots an inch, 15 pixels are 0.38 cm and still a tap, while 20 pixels are 0.51 cm and
  // start a drag.
  if (std::sqrt(moved.x * moved.x + moved.y * moved.y) / dpi * 2.54f <= 0.5f) return;
  _hasBegunDrag = true;
  ScrollView* scroll = _scrollView.get();
  // The distance is taken from the press, but the direction from the latest movement. With
  // scrolling switched off, a sideways move falls through and can drag the weapon.
  if (scroll && scroll->enabled() && IsSideways(event.delta)) {
    _wasScroll = true;
    scroll->OnBeginDrag(event);
    return;
  }
  if (!_group) return;
  // Nothing is left to drag, so the card's count and the slots that hold these weapons draw
  // attention to themselves. _wasDrag stays false, and the release therefore drops nothing.
  if (_group->isAllEquipped()) {
    PlayCountChangedAnimation();
    if (BoulderUI* boulder = BoulderUI::Instance()) {
      for (WeaponSlotUI* slot : boulder->GetWeaponSlotsOfWeapon(*_group->anyWeapon())) slot->FlashWeapon(false);
    }
    return;
  }
  _wasDrag = true;
  _group->SetAsNotNew();
  if (_newViolator) _newViolator->SetActive(false);
  // Shared with the drop code until EndWeaponDrag clears it.
  ItemSlot::draggedWeapon() = _group->GetUnequippedWeapon();
  if (Image* picture = _dragPicture.get()) {
    picture->node().SetActive(true);
    picture->SetColor(picture->color().WithAlpha(0.6f));
    // The picture follows the pointer and would otherwise catch the pointer events meant for what
    // lies under it.
    picture->SetBlocksPointer(false);
  }
  PlaceDragPicture(event.position);
}

void InventoryDisplay::PlaceDragPicture(Vec2 screenPoint) {
  Image* picture = _dragPicture.get();
  const Canvas* canvas = picture ? Canvas::Of(picture->node()) : nullptr;
  if (canvas) picture->node().transform().SetPosition(canvas->ScreenToWorld(screenPoint));
}

// The event that crosses the threshold is also handled as a move, so the scroll or the picture
// does not lag one event behind.
void InventoryDisplay::OnDrag(const PointerEvent& event) {
  if (!_hasBegunDrag) TryStartDrag(event);
  if (!_hasBegunDrag) return;
  if (_wasScroll) {
    if (ScrollView* scroll = _scrollView.get()) scroll->OnDrag(event);
    return;
  }
  if (_wasDrag) PlaceDragPicture(event.position);
}

// A scroll is closed by the scroll view alone. Any other gesture goes through EndWeaponDrag,
// whether it hit a slot, missed, or never became a drag.
void InventoryDisplay::OnEndDrag(const PointerEvent& event) {
  _hasBegunDrag = false;
  if (_wasScroll) {
    _wasScroll = false;
    if (ScrollView* scroll = _scrollView.get()) scroll->OnEndDrag(event);
    return;
  }
  // A copy, not a reference, so the weapon stays held here whatever happens to the shared entry
  // during the drop.
  const std::shared_ptr<Weapon> weapon = ItemSlot::draggedWeapon();
  if (_wasDrag && weapon) {
    BoulderUI* boulder = BoulderUI::Instance();
    if (WeaponSlotUI* slot = boulder ? boulder->GetNearestSlot(event.position, DROP_RADIUS) : nullptr) {
      ItemSlot::Drop(*slot, weapon);
    }
  }
  EndWeaponDrag();
}

// Undoes what TryStartDrag set up: the flag, the shared weapon, and the picture's alpha, pointer
// blocking and visibility.
void InventoryDisplay::EndWeaponDrag() {
  _wasDrag = false;
  // A drop that missed leaves nothing behind for a later gesture to equip.
  ItemSlot::draggedWeapon().reset();
  if (Image* picture = _dragPicture.get()) {
    picture->SetColor(picture->color().WithAlpha(0));
    picture->SetBlocksPointer(true);
    picture->node().SetActive(false);
  }
}

// Opens the weapon panel for the card's group or offer. A press that became a scroll or a drag is
// ignored, and so is any tap while the garage has switched info off.
void InventoryDisplay::OnClick() {
  BaseButton::OnClick();
  if (_wasDrag || _wasScroll) return;
  if (ScrollView* scroll = _scrollView.get()) scroll->StopMovement();
  GarageScreen* garage = _garage.get();
  if (garage && !garage->allowInfo) return;
  WeaponInfoPopup* panel = garage ? garage->weaponInfoPopup() : nullptr;
  if (_offer) {
    // While the player is being shown how to buy, only the card of that weapon opens.
    const WeaponVariable* forced = garage ? garage->forceSelectWeapon.get() : nullptr;
    if (forced && (!_offer->weaponVariable || _offer->weaponVariable->weaponType != forced->weaponType)) return;
    if (panel) panel->SetInfo(_offer);
    return;
  }
  if (!_group) return;
  _group->SetAsNotNew();
  if (_newViolator) _newViolator->SetActive(false);
  if (WeaponInfoPopup* panel = garage ? garage->weaponInfoPopup() : nullptr) panel->SetInfo(_group);
}

// The drop.

std::shared_ptr<Weapon>& ItemSlot::draggedWeapon() {
  static std::shared_ptr<Weapon> dragged;
  return dragged;
}

// Puts the weapon into the slot, replacing what is there, and returns whether it did. Every
// refusal comes before the first change, so false means that the slot and the inventory are as
// they were.
bool ItemSlot::Drop(WeaponSlotUI& slot, const std::shared_ptr<Weapon>& weapon) {
  if (!weapon) return false;
  GarageScreen* garage = GarageScreen::Current();
  // Held separately because slot.currentWeapon is overwritten below, while the tracking call still
  // needs the old weapon's name.
  const std::shared_ptr<Weapon> replaced = slot.currentWeapon;
  if (replaced) {
    // The swap rule is asked only for an occupied slot, so an empty one takes a weapon even while
    // swapping is off. It also comes before the Cargo test, so the red flash is not shown in that
    // case.
    if (garage && !garage->allowSwap) {
      Log::Info("[ItemSlot] Not allowed to swap.");
      return false;
    }
    if (replaced->type() == WeaponType::Cargo) {
      slot.FlashWeapon(true);
      Log::Info("[ItemSlot] Failed to unequip cargo.");
      return false;
    }
    replaced->UnequipWeapon(false);
  }
  slot.currentWeapon = weapon;
  Inventory& inventory = Inventory::activeInventory();
  // Set before the equip, so that whatever the equip sets off already finds it true.
  inventory.didChangeBoulder = true;
  weapon->EquipWeapon(slot.index, true);
  const auto name = [](const Weapon* of) {
    return of && of->weaponVariable() ? of->weaponVariable()->unlocalizedItemName : std::string("none");
  };
  if (AnalyticsController::instance()) {
    AnalyticsController::tracker().TrackHexPartEquipped(name(weapon.get()), name(replaced.get()), weapon->tierNumber(),
                                                        weapon->power());
  }
  SoundManager::PlaySound("weapon_install", true);
  if (BoulderUI* boulder = BoulderUI::Instance()) {
    // Looked up by index in the view on show, which need not be the object that was passed in.
    if (WeaponSlotUI* shown = boulder->GetWeaponSlotByIndex(slot.index)) shown->FlashWeapon(false);
  }
  if (garage) {
    if (InventoryList* list = garage->inventoryList()) {
      if (InventoryDisplay* card = list->GetSlot(*weapon)) card->PlayCountChangedAnimation();
    }
  }
  // The pages on how the weapon fires, the first time it is put on. The hand that the equip called up waits for them.
  if (const Ref<TutorialChecker> tutorials = TutorialChecker::instance(); tutorials && weapon->weaponVariable()) {
    // The callback may run long after this call, so it holds a Ref and tests it instead of relying
    // on the garage still being there.
    const auto next = [shown = Ref(garage)] {
      if (shown) shown->CheckNextPendingEvent(true);
    };
    if (tutorials->CheckTutorials(*weapon->weaponVariable(), next) && garage) garage->CancelHandAnimation();
  }
  return true;
}

// The list.

void InventoryList::Describe(Fields& fields) {
  fields("content", _content);
  fields("cardTemplate", _cardTemplate);
}

// Unsubscribing first keeps one subscription for each event however often the list is enabled. The
// rebuild at the end catches up on changes made while the list was not listening.
void InventoryList::OnEnable() {
  Inventory& inventory = Inventory::activeInventory();
  for (Event<>* event : {&inventory.EventInventoryChange, &inventory.EventEquippedChange}) {
    event->Unsubscribe(this);
    event->Subscribe(this, &InventoryList::SetupInventory);
  }
  SetupInventory();
}

// Goes through all inventories, not just the active one, because another may have become active
// since OnEnable subscribed.
void InventoryList::OnDisable() {
  for (Inventory* inventory : Inventory::GetInventories()) {
    if (!inventory) continue;
    inventory->EventInventoryChange.Unsubscribe(this);
    inventory->EventEquippedChange.Unsubscribe(this);
  }
}

// Fills the cards in order and creates new ones only when the pool runs short. A hidden list skips
// the work, as OnEnable rebuilds it anyway.
void InventoryList::SetupInventory() {
  if (!node().activeInHierarchy()) return;
  std::vector<std::shared_ptr<InventorySlot>> groups;
  for (const auto& group : Inventory::activeInventory().slots()) {
    // Cargo gets no card. The emptiness test has to come first, since the type is read from a
    // weapon of the group.
    if (group && !group->weapons().empty() && group->anyWeapon()->type() != WeaponType::Cargo) groups.push_back(group);
  }
  // Weakest first; at equal power the groups already seen come before the new ones, and remaining
  // ties keep the inventory's order.
  std::ranges::stable_sort(groups, [](const auto& a, const auto& b) {
    const Weapon& left = *a->anyWeapon();
    const Weapon& right = *b->anyWeapon();
    if (left.power() != right.power()) return left.power() < right.power();
    return !a->isNew() && b->isNew();
  });
  // TODO(#7): the tier separators, and the checkpoint rewards offered early.
  const std::vector<std::shared_ptr<WeaponTierInfo>> offers = PurchasableWeapons();
  const size_t total = groups.size() + offers.size();
  size_t index = 0;
  for (; index < total; ++index) {
    if (index >= _cards.size()) {
      if (!_cardTemplate || !_content) break;
      _cards.push_back(&Instantiate(*_cardTemplate, {.parent = _content.get()}));
    }
    InventoryDisplay* card = _cards[index].get();
    if (!card) continue;
    card->HighlightSlot(false);
    card->node().SetActive(true);
    // Cards start at sibling 1, which leaves the first place in the content free.
    card->node().SetSiblingIndex(static_cast<int>(index) + 1);
    if (index < groups.size()) {
      card->SetOwned(groups[index]);
    } else {
      // Offers follow the groups, so with 3 groups the card at index 4 shows offers[1].
      card->SetPriced(offers[index - groups.size()]);
    }
  }
  // Surplus cards are hidden, not destroyed. They keep their last group or offer, which is why the
  // lookups below test that a card is active.
  for (; index < _cards.size(); ++index) {
    if (InventoryDisplay* card = _cards[index].get()) card->node().SetActive(false);
  }
  // The highlighted card may have moved, or gone.
  _currentHighlightSlot = nullptr;
  if (_highlightedWeapon) HighlightSlot(CardOffering(*_highlightedWeapon));
}

// Builds the offers from every weapon's purchasable rows, leaving out those the player already
// matches or betters. Without the level or weapon controller the list is empty.
std::vector<std::shared_ptr<WeaponTierInfo>> InventoryList::PurchasableWeapons() {
  std::vector<std::shared_ptr<WeaponTierInfo>> offers;
  LevelController* levels = LevelController::instance();
  const WeaponController* weapons = WeaponController::instance();
  if (!levels || !weapons) return offers;
  const int last = levels->lastUnlockedLevelNumber();
  const int reached = std::max(levels->lastCompletedCheckpoint(), 0);
  const Inventory& inventory = Inventory::activeInventory();
  const int nextTierGems = weapons->unlockNextTierGemCost ? weapons->unlockNextTierGemCost->Value() : 0;
  const int conversion =
      weapons->unlockNextTierCoinConversionCost ? weapons->unlockNextTierCoinConversionCost->Value() : 0;
  for (const std::shared_ptr<WeaponVariable>& variable : WeaponController::weapons()) {
    if (!variable) continue;
    for (const int row : variable->GetPurchasableUpgradeIndexes()) {
      if (row < 0 || row >= static_cast<int>(variable->upgrades.size())) continue;
      const WeaponUpgradeLevel& sold = variable->upgrades[row];
      // The level on sale rises with the player's progress and with the row, up to the tier's
      // maximum. With 4 checkpoints reached, row 2 gives 4 + 1 + 2 = 7, or 5 if the tier ends at
      // 5.
      const int level = std::min(reached + 1 + row, variable->GetMaxLevelOfTier(sold.tierNumber));
      if (inventory.IsWeaponOfHigherOrEqualLevelOwned(variable->weaponType, level)) continue;
      int coins = sold.purchaseType == CurrencyType::Coin ? sold.purchaseCost : 0;
      int gems = sold.purchaseType == CurrencyType::Gem ? sold.purchaseCost : 0;
      // A tier beyond the last unlocked level costs gems. A coin price is replaced by the
      // conversion cost plus the next-tier cost, so 500 coins with costs of 20 and 30 become 50
      // gems. A gem price of 40 has the 30 added and becomes 70.
      if (sold.tierNumber > last) {
        if (coins >= 1) {
          gems = conversion + nextTierGems;
          coins = 0;
        } else {
          gems += nextTierGems;
        }
      }
      auto offer = std::make_shared<WeaponTierInfo>(variable, level, coins, gems, WeaponTierInfo::NO_CHECKPOINT);
      // Only the tiers up to the next one are on show.
      if (offer->tier() <= last + 1) offers.push_back(std::move(offer));
    }
  }
  // Within a tier, coin offers come first from cheap to dear, then the rest by gems. Prices of 500
  // coins, 30 gems, 200 coins and nothing line up as 200 coins, 500 coins, nothing, 30 gems.
  std::ranges::stable_sort(offers, [](const auto& a, const auto& b) {
    if (a->tier() != b->tier()) return a->tier() < b->tier();
    const bool aCoins = a->coinUnlockCost > 0, bCoins = b->coinUnlockCost > 0;
    if (aCoins != bCoins) return aCoins;
    if (a->coinUnlockCost != b->coinUnlockCost) return a->coinUnlockCost < b->coinUnlockCost;
    return a->gemUnlockCost < b->gemUnlockCost;
  });
  return offers;
}

// Finds the card that sells this weapon. The overload that takes a Weapon finds the card of an
// owned one instead.
InventoryDisplay* InventoryList::GetSlot(const WeaponVariable& weapon) const { return CardOffering(weapon.weaponType); }

InventoryDisplay* InventoryList::CardOffering(WeaponType type) const {
  for (const Ref<InventoryDisplay>& card : _cards) {
    const WeaponTierInfo* offer = card ? card->offer().get() : nullptr;
    if (offer && card->node().activeSelf() && offer->weaponVariable && offer->weaponVariable->weaponType == type) {
      return card.get();
    }
  }
  return nullptr;
}

std::vector<InventoryDisplay*> InventoryList::GetActiveSlots() const {
  std::vector<InventoryDisplay*> shown;
  for (const Ref<InventoryDisplay>& card : _cards) {
    if (card && card->node().activeSelf()) shown.push_back(card.get());
  }
  return shown;
}

// Remembers the weapon's type as well as lighting its card, so SetupInventory can light the right
// card again after a rebuild. Null clears both.
void InventoryList::HighlightWeapon(const WeaponVariable* weapon) {
  _highlightedWeapon = weapon ? std::optional(weapon->weaponType) : std::nullopt;
  HighlightSlot(weapon ? GetSlot(*weapon) : nullptr);
}

// Moves the light to one card without touching the remembered weapon, so a highlight set only
// through here does not survive a rebuild.
void InventoryList::HighlightSlot(InventoryDisplay* card) {
  if (_currentHighlightSlot) _currentHighlightSlot->HighlightSlot(false);
  _currentHighlightSlot = card;
  if (card) card->HighlightSlot(true);
}

void InventoryList::UnhighlightCurrentSlot() {
  if (_currentHighlightSlot) _currentHighlightSlot->HighlightSlot(false);
  _currentHighlightSlot = nullptr;
  _highlightedWeapon.reset();
}

// Gives the scroll position, from 0 to 1, that puts the card in the middle of the view. With a
// view of 400 and content of 1000, a middle at 500 gives (500 - 200) / 600 = 0.5, while 100 and
// 950 are clamped to 0 and 1. Content that fits returns 0, which also avoids dividing by zero.
float InventoryList::ScrollPositionToShow(float cardMiddle, float viewWidth, float contentWidth) {
  if (contentWidth <= viewWidth) return 0;
  return Clamp01((cardMiddle - viewWidth / 2) / (contentWidth - viewWidth));
}

void InventoryList::LookAtSlot(RectTransform* card) {
  ScrollView* scroll = node().GetComponent<ScrollView>();
  if (!card || !scroll) return;
  // Cards that were just filled or reordered may not have been laid out yet, and the measurements
  // below would use their old places.
  Layout::RebuildNow(scroll->node());
  const RectTransform& content = scroll->content();
  const Rect bounds = content.worldBounds();
  if (content.width() <= 0 || bounds.width() <= 0) return;
  // Card and content are compared in world units and then scaled to the content's own. If 1000
  // local units span 10 in the world, a card 4 from the left edge has its middle at 400.
  const float toLocal = content.width() / bounds.width();
  const float middle = (card->worldCenter().x - bounds.min.x) * toLocal;
  const float target = ScrollPositionToShow(middle, scroll->viewport().width(), content.width());
  // Stops an earlier glide, so two tweens don't pull the list in different directions.
  Tweens::Kill(*scroll);
  Tweens::Value(*scroll, scroll->normalizedPosition(), target, 0.1f, [view = Ref(scroll)](float position) {
    if (view) view->SetNormalizedPosition(position);
  });
}

// Movement is stopped first, so the list does not coast on when it is switched off. While it is
// off, cards treat a sideways move as a weapon drag.
void InventoryList::SetScrollRectEnabled(bool enabled) {
  if (ScrollView* scroll = node().GetComponent<ScrollView>()) {
    scroll->StopMovement();
    scroll->SetEnabled(enabled);
  }
}

InventoryDisplay* InventoryList::GetSlot(const Weapon& weapon) const {
  for (const Ref<InventoryDisplay>& card : _cards) {
    if (card && card->node().activeSelf() && card->group() && card->group()->anyWeapon()->IsSameWeapon(weapon)) {
      return card.get();
    }
  }
  return nullptr;
}

}  // namespace sv
