/*
 * Builds the garage's scrolling row of weapon cards: owned groups and weapons on offer, cut into
 * tiers by separators. SetupInventory is the centre: it reads the active inventory, asks
 * UpcomingWeapons and PurchasableWeapons for offers, and deals both out to pooled cards that are
 * reused rather than destroyed. It runs when the page or screen opens and on inventory events, and
 * does nothing while the list is inactive. A card holds either an owned group or an offer, and
 * turns a gesture into a click, a scroll of the list or a weapon drag. The dragged weapon travels
 * through the shared ItemSlot::draggedWeapon().
 */
#include "garage/screen/inventory_list.h"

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
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_panel.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/item_slot.h"
#include "garage/screen/item_widgets.h"
#include "garage/screen/weapon_info_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "run/level_controller.h"
#include "run/levels/checkpoint_reward.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"
#include "ui/tutorials/tutorial_checker.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(InventorySlotDisplay);
SV_COMPONENT(InventoryList);

namespace {

// Both accessors below return members of one shared object, so a listener hears a drag from
// whichever card began it and need not know the cards.
struct DragEvents {
  Event<> start, end;
};

}  // namespace

Event<>& ItemDragger::EventDragStart() { return Global<DragEvents>().start; }
Event<>& ItemDragger::EventDragEnd() { return Global<DragEvents>().end; }

// A card.

void InventorySlotDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("icon", _icon);
  fields("container", _container);
  fields("cover", _cover);
  fields("highlight", _highlight);
  fields("powerDisplay", _powerDisplay);
  fields("priceText", _priceText);
  fields("newViolator", _newViolator);
  fields("upgradeViolator", _upgradeViolator);
  fields("freeViolator", _freeViolator);
  fields("epicViolator", _epicViolator);
  fields("trialBanner", _trialBanner);
  fields("trialText", _trialText);
  fields("countBox", _countBox);
  fields("countText", _countText);
  fields("dragPicture", _dragPicture);
  fields("lockedWeaponColor", _lockedWeaponColor);
}

void InventorySlotDisplay::OnCreate() {
  BaseButton::OnCreate();
  // Either parent may be absent, so later uses test for null. Without a scroll view, a sideways
  // gesture counts as a weapon drag.
  _scrollView = node().GetComponentInParent<ScrollView>();
  _garage = node().GetComponentInParent<GarageScreen>();
}

void InventorySlotDisplay::OnDestroy() {
  if (_newViolator) Tweens::Kill(*_newViolator);
  BaseButton::OnDestroy();
}

// Measures the angle from the horizontal, with the signs dropped so that left and right count
// alike. A delta of (10, 6) gives about 31 degrees and is sideways; (10, 8) gives about 39 and is
// not. A zero delta is refused first, since its angle would come out as 0 and pass.
bool InventorySlotDisplay::IsSideways(Vec2 delta) {
  if (delta.x == 0 && delta.y == 0) return false;
  const float degrees = std::atan2(std::abs(delta.y), std::abs(delta.x)) * RAD_TO_DEG;
  return degrees < 35;
}

// Dropping the offer first keeps the rule that a card holds a group or an offer, not both; the
// lookups and ClickDisplay rely on it. A null or empty group leaves the old pictures in place, so
// the caller has to hide such a card.
void InventorySlotDisplay::SetInventorySlot(std::shared_ptr<InventorySlot> slot, bool freeUpgrade) {
  _weaponTier.reset();
  _slot = std::move(slot);
  _hasFreeUpgrade = freeUpgrade;
  if (!_slot || _slot->weapons().empty()) return;
  SetDisplay();
  UpdateAsOwnedItem();
}

void InventorySlotDisplay::SetInventorySlot(std::shared_ptr<WeaponTierInfo> weaponTierInfo) {
  _slot.reset();
  _weaponTier = std::move(weaponTierInfo);
  // A reused card forgets the offer that it showed as an owned one.
  _hasFreeUpgrade = false;
  if (!_weaponTier) return;
  SetDisplay();
  UpdateAsPurchaseable();
}

// Picks the pictures from whichever source the card holds. Where a source gives no icon or
// container, the earlier sprite stays, but the drag picture is emptied.
void InventorySlotDisplay::SetDisplay() {
  const Sprite* icon = nullptr;
  const Sprite* container = nullptr;
  const Sprite* boulder = nullptr;
  Color color = Color::White();
  if (_slot) {
    const Weapon& weapon = *_slot->anyWeapon();
    icon = &weapon.GetInventoryIcon();
    container = &weapon.GetInventoryContainer();
    boulder = &weapon.GetBoulderSprite();
    color = weapon.GetHudIconContainerColor();
  } else if (_weaponTier && _weaponTier->weaponVariable) {
    const WeaponVariable& variable = *_weaponTier->weaponVariable;
    icon = &variable.GetInventoryIcon(1);
    container = &variable.GetInventoryContainer(1);
    boulder = &variable.GetBoulderSprite(1);
    color = _weaponTier->GetHudIconContainerColor();
  }
  if (_dragPicture) _dragPicture->SetSprite(boulder ? *boulder : Sprite{});
  if (_icon && icon) _icon->SetSprite(*icon);
  if (container && *container) {
    if (_container) {
      _container->SetSprite(*container);
      _container->SetColor(color);
    }
    if (_cover) _cover->SetSprite(*container);
  }
  _isClickable = true;
}

// Needs a group with at least one weapon, which SetInventorySlot has checked. It sets the badges
// both ways, on and off, because the card may have shown another weapon or an offer before.
void InventorySlotDisplay::UpdateAsOwnedItem() {
  const Weapon& weapon = *_slot->anyWeapon();
  Show(_epicViolator, false);
  if (_hasFreeUpgrade) {
    // The offer shows as a tip over the card; its price stays as usual.
    Show(_newViolator, false);
    Show(_upgradeViolator, false);
    Show(_freeViolator, !weapon.isMaxLevel());
  } else {
    Show(_freeViolator, false);
    CoinsController* coins = CoinsController::instance();
    const WeaponUpgradeLevel* next = weapon.nextUpgradeLevel();
    const int shardNeed = next ? next->shardsToUpgrade() : 0;
    // A need of 0 passes without a look at the shards, so a weapon with no variable can still
    // qualify. With a need of 5, holding 3 shards fails and holding 5 passes; a negative need
    // fails.
    const bool shardsMet =
        shardNeed == 0 || (shardNeed > 0 && weapon.weaponVariable() &&
                           Inventory::activeInventory().GetNumShards(*weapon.weaponVariable()) >= shardNeed);
    // The level test comes first, so a weapon at its top level is never offered an upgrade,
    // however many coins there are. With no coins controller the answer is also no.
    const bool canUpgrade =
        !weapon.isMaxLevel() && shardsMet && coins && coins->activeCoins().Get() >= weapon.nextUpgradeCost();
    // The two badges exclude each other, and new wins: an upgrade that can be paid for shows only
    // once the group is no longer new.
    Show(_newViolator, _slot->isNew());
    Show(_upgradeViolator, !_slot->isNew() && canUpgrade);
  }
  const bool trial = _slot->isAnyTrial();
  Show(_trialBanner, trial);
  if (trial && _trialText) _trialText->SetText(fmt::format("TRIAL\n({} left)", _slot->anyTrial()->trialGamesLeft));
  if (PowerDisplay* power = _powerDisplay.get()) {
    power->node().SetActive(true);
    power->SetShortLevel(weapon.level(), weapon.maxLevel, 1);
    power->node().transform().SetLocalScale(1);
  }
  if (_icon) _icon->SetColor(Color::White());
  if (_priceText) _priceText->node().SetActive(false);
  if (_cover) _cover->node().SetActive(false);
  // The box depends on the total but the text gives what is still free to equip: three weapons
  // with two equipped show 1, and three equipped show 0.
  Show(_countBox, _slot->totalNum() > 1);
  if (_countText) _countText->SetText(std::to_string(_slot->unequippedNum()));
}

// Gems take precedence over coins: a cost of 30 gems and 500 coins shows as 30 gems. The free
// label appears when neither cost is above zero. With a coin cost but no coins controller, the
// previous text remains.
void InventorySlotDisplay::UpdateAsPurchaseable() {
  if (_priceText) {
    if (_weaponTier->gemUnlockCost > 0) {
      _priceText->SetText(fmt::format("<sprite=1>{}", _weaponTier->gemUnlockCost));
    } else if (_weaponTier->coinUnlockCost <= 0) {
      _priceText->SetText(SVLocalization::GetTranslation("FREE_LABEL"));
    } else if (CoinsController* coins = CoinsController::instance()) {
      _priceText->SetText(fmt::format("{} {}", coins->activeCurrencySpriteString(), _weaponTier->coinUnlockCost));
    }
    _priceText->node().SetActive(true);
  }
  // Cards are reused, so badges left from an owned weapon have to be cleared here.
  for (const Ref<Node>& badge :
       {_epicViolator, _trialBanner, _upgradeViolator, _countBox, _newViolator, _freeViolator}) {
    Show(badge, false);
  }
  if (_icon) _icon->SetColor(_lockedWeaponColor);
  if (_cover) _cover->node().SetActive(true);
  if (PowerDisplay* power = _powerDisplay.get()) {
    power->node().SetActive(true);
    power->SetShortLevel(_weaponTier->unlockLevel, _weaponTier->maxLevelOfTier(), 1);
    // UpdateAsOwnedItem puts the scale back to 1 when the same card later shows an owned weapon.
    power->node().transform().SetLocalScale(0.8f);
  }
}

void InventorySlotDisplay::HighlightSlot(bool active) {
  if (_highlight) _highlight->node().SetActive(active);
}

void InventorySlotDisplay::Pulse() { Punch(node()); }

void InventorySlotDisplay::PlayCountChangedAnimation() {
  // The count swells, not the card: a card of one weapon shows no count, and its slots flash instead.
  Node* box = _countBox.get();
  if (!box) return;
  // A second call in mid-swell stops the first and starts again from scale 1; otherwise two
  // sequences would pull at the same box.
  Tweens::Kill(*box);
  box->transform().SetLocalScale(1);
  Tweens::Sequence(*box)
      .Append(Tweens::Scale(*box, 1.75f, 0.2f))
      .AppendInterval(0.15f)
      .Append(Tweens::Scale(*box, 1, 0.2f));
}

// Left empty because the gesture's kind is not decided yet: OnDrag keeps calling TryStartDrag
// until the pointer has moved far enough.
void InventorySlotDisplay::OnBeginDrag(const PointerEvent& /*event*/) {}

// Decides once per gesture whether it scrolls the list, drags a weapon or does neither. Until the
// distance is reached it only clears the flags of the previous gesture, so a slight wobble of the
// finger still counts as a click.
void InventorySlotDisplay::TryStartDrag(const PointerEvent& event) {
  if (_hasBegunDrag) return;
  _wasDrag = _wasScroll = false;
  const float dpi = Display::dpi() > 0 ? Display::dpi() : 100;
  const Vec2 moved = event.position - event.pressPosition;
  // Pixels over dpi give inches, and 2.54 turns them into centimetres. At 100 dpi the half
  // centimetre is about 19.7 pixels, so 19 pixels do nothing and 20 start the gesture. A dpi of 0
  // or less is replaced by 100 to keep the division valid.
  if (std::sqrt(moved.x * moved.x + moved.y * moved.y) / dpi * 2.54f <= 0.5f) return;
  // Set before the branches, so that a gesture that ends up neither scrolling nor dragging is not
  // judged again on its next movement.
  _hasBegunDrag = true;
  ScrollView* scroll = _scrollView.get();
  // The direction comes from the latest movement, not from the whole path since the press. With
  // the scroll view disabled, a sideways gesture falls through to the weapon drag.
  if (scroll && scroll->enabled() && IsSideways(event.delta)) {
    _wasScroll = true;
    scroll->OnBeginDrag(event);
    return;
  }
  if (!_slot) return;
  // No weapon is left to drag, so the player is shown where they are: the count swells and the
  // boulder slots that hold this weapon flash.
  if (_slot->isAllEquipped()) {
    PlayCountChangedAnimation();
    if (BoulderUI* boulder = BoulderUI::Instance()) {
      for (WeaponSlotUI* slot : boulder->GetWeaponSlotsOfWeapon(*_slot->anyWeapon())) slot->FlashWeapon(false);
    }
    return;
  }
  _wasDrag = true;
  if (BoulderUI* boulder = BoulderUI::Instance(); boulder && boulder->grid()) boulder->grid()->ShowUnlockedSlots();
  _slot->SetAsNotNew();
  Show(_newViolator, false);
  // OnEndDrag takes the weapon from here. The checks above guarantee a group that is not fully
  // equipped.
  ItemSlot::draggedWeapon() = _slot->GetUnequippedWeapon();
  if (Image* picture = _dragPicture.get()) {
    picture->node().SetActive(true);
    picture->SetColor(picture->color().WithAlpha(0.6f));
    // The picture follows the pointer and would otherwise catch the pointer events meant for what
    // lies under it. EndWeaponDrag turns blocking on again.
    picture->SetBlocksPointer(false);
  }
  PlaceDragPicture(event.position);
  // Raised last, so that listeners find the dragged weapon set and the picture in place.
  ItemDragger::EventDragStart().Raise();
}

void InventorySlotDisplay::PlaceDragPicture(Vec2 screenPoint) {
  Image* picture = _dragPicture.get();
  const Canvas* canvas = picture ? Canvas::Of(picture->node()) : nullptr;
  if (canvas) picture->node().transform().SetPosition(canvas->ScreenToWorld(screenPoint));
}

void InventorySlotDisplay::OnDrag(const PointerEvent& event) {
  // The event that starts the gesture also goes on through the code below, so a scroll gets its
  // begin and its first drag from the same event.
  if (!_hasBegunDrag) TryStartDrag(event);
  if (!_hasBegunDrag) return;
  if (_wasScroll) {
    if (ScrollView* scroll = _scrollView.get()) scroll->OnDrag(event);
    return;
  }
  if (_wasDrag) PlaceDragPicture(event.position);
}

// Finishes whichever gesture TryStartDrag chose. A scroll is passed on to the scroll view and
// returns early, so it raises no drag end event.
void InventorySlotDisplay::OnEndDrag(const PointerEvent& event) {
  const bool hadBegun = std::exchange(_hasBegunDrag, false);
  if (_wasScroll) {
    _wasScroll = false;
    if (ScrollView* scroll = _scrollView.get()) scroll->OnEndDrag(event);
    return;
  }
  // This copy holds its own reference, so the weapon stays valid through the drop whatever happens
  // to the shared pointer meanwhile.
  const std::shared_ptr<Weapon> weapon = ItemSlot::draggedWeapon();
  if (_wasDrag && weapon) {
    // A slot takes what is released near it, not only on its socket: a drop between two slots goes to the nearer.
    if (ItemSlot* slot = ItemSlot::FindClosestItemSlot(event.position, DROP_RADIUS)) slot->Drop(weapon);
  }
  EndWeaponDrag();
  // Depends on the gesture having begun, not on a weapon having been dragged. A gesture over an
  // offer or a fully equipped group therefore raises the end without a start.
  if (hadBegun) ItemDragger::EventDragEnd().Raise();
}

// Undoes what TryStartDrag set up: the flag, the shared weapon, the grid and the picture. It has
// to come after the drop, which needs the weapon.
void InventorySlotDisplay::EndWeaponDrag() {
  _wasDrag = false;
  // A drop that missed leaves nothing behind for a later gesture to equip.
  ItemSlot::draggedWeapon().reset();
  if (BoulderUI* boulder = BoulderUI::Instance(); boulder && boulder->grid()) boulder->grid()->HideGrid();
  if (Image* picture = _dragPicture.get()) {
    picture->SetColor(picture->color().WithAlpha(0));
    picture->SetBlocksPointer(true);
    picture->node().SetActive(false);
  }
}

void InventorySlotDisplay::OnClick() {
  BaseButton::OnClick();
  // OnEndDrag clears both flags, so this holds back a click that arrives before the drag has
  // ended.
  if (_wasDrag || _wasScroll) return;
  if (ScrollView* scroll = _scrollView.get()) scroll->StopMovement();
  if (button().interactable()) ClickDisplay();
}

// Opens the info popup for the offer or the group, whichever the card holds. Viewing an owned
// group also ends its new state, even when there is no popup to show.
void InventorySlotDisplay::ClickDisplay() {
  GarageScreen* garage = _garage.get();
  if (!_isClickable || (garage && !garage->allowInfo)) return;
  WeaponInfoPopup* panel = garage ? garage->weaponInfoPopup() : nullptr;
  if (_weaponTier) {
    // The guided purchase lets only its own weapon open.
    if (garage && garage->forceSelectWeapon && _weaponTier->weaponVariable != garage->forceSelectWeapon) return;
    if (panel) panel->SetInfo(_weaponTier);
    return;
  }
  if (!_slot) return;
  if (panel) panel->SetInfo(_slot);
  _slot->SetAsNotNew();
  Show(_newViolator, false);
}

// The list.

void InventoryList::Describe(Fields& fields) {
  fields("content", _content);
  fields("cardTemplate", _cardTemplate);
  fields("separatorTemplate", _separatorTemplate);
  fields("highlighter", _highlighter);
}

void InventoryList::OnCreate() {
  _scrollRect = node().GetComponent<ScrollView>();
  _garage = node().GetComponentInParent<GarageScreen>();
  if (GarageScreen* garage = _garage.get()) {
    garage->EventSetActive.Subscribe(this, &InventoryList::OnScreenSetActive);
    garage->EventSetInactive.Subscribe(this, &InventoryList::OnScreenSetInactive);
  }
}

// The events hold this list as a subscriber, so it has to leave both the inventories and the
// screen before it goes.
void InventoryList::OnDestroy() {
  Unsubscribe();
  if (GarageScreen* garage = _garage.get()) {
    garage->EventSetActive.Unsubscribe(this);
    garage->EventSetInactive.Unsubscribe(this);
  }
}

void InventoryList::OnScreenSetActive() {
  Log::Info("[InventoryList] SetActive");
  Show(_highlighter, false);
  _upcomingWeapons.clear();
  _purchasableWeapons.clear();
  Subscribe();
  // If the list's own page is closed, this returns at once and the offers stay empty until
  // OnEnable fills them.
  SetupInventory();
}

void InventoryList::OnScreenSetInactive() { Unsubscribe(); }

// Both the screen and the page call this, so each event is left before it is joined; otherwise one
// change would rebuild the list twice.
void InventoryList::Subscribe() {
  Inventory& inventory = Inventory::activeInventory();
  for (Event<>* event : {&inventory.EventInventoryChange, &inventory.EventEquippedChange}) {
    event->Unsubscribe(this);
    event->Subscribe(this, &InventoryList::SetupInventory);
  }
}

// Goes through every inventory, not just the active one, because the active one may have changed
// since Subscribe.
void InventoryList::Unsubscribe() {
  for (Inventory* inventory : Inventory::GetInventories()) {
    if (!inventory) continue;
    inventory->EventInventoryChange.Unsubscribe(this);
    inventory->EventEquippedChange.Unsubscribe(this);
  }
}

void InventoryList::OnEnable() {
  // What changed on the other pages, or in the other garage, is caught up with each time the page opens.
  Subscribe();
  SetupInventory();
  StartRoutine(ScrollToFirstElement());
}

// The subscription outlives the closing of the page. Events that arrive meanwhile end at the first
// check in SetupInventory, and OnEnable catches up.
void InventoryList::OnDisable() {}

Routine InventoryList::ScrollToFirstElement() {
  // The list was rebuilt in this frame and its separators have no final positions yet. The target
  // is read after the wait, so a rebuild in between is respected.
  co_await NextFrame();
  ScrollView* scroll = _scrollRect.get();
  Node* first = _firstElementToScroll.get();
  if (!first || !scroll) co_return;
  RectTransform& content = scroll->content();
  const RowLayout* row = content.node().GetComponent<RowLayout>();
  const RectTransform& separator = RectTransform::Ensure(*first);
  // Moves the content so that the separator's left edge comes to the start of the view, less the
  // row's padding. A separator 100 wide at x 850 with padding 20 gives 50 - 850 + 20 = -780. The
  // height is kept.
  content.SetAnchoredPosition(
      Vec2(separator.size().x * 0.5f - separator.anchoredPosition().x + (row ? row->padding.left : 0),
           content.anchoredPosition().y));
}

void InventoryList::ForceUpdate() {
  Log::Info("Force weapon Update");
  SetupInventory();
}

// Shows the power at the level just below the tier's first: tier 1 uses level 0, tier 3 uses level
// 20.
std::string InventoryList::SeparatorText(int tier) {
  return fmt::format("<size=75%>{}</size>\n{}", SVLocalization::GetTranslation("POWER_LABEL"),
                     PowerDisplay::LevelToPower(10 * tier - 10));
}

// Grows the pool until it reaches the index and switches the card on. The result can be null, when
// the template or content is missing or the card is gone, so callers must check it.
InventorySlotDisplay* InventoryList::CardAt(size_t index) {
  while (index >= _weaponDisplays.size()) {
    if (!_cardTemplate || !_content) return nullptr;
    _weaponDisplays.push_back(&Instantiate(*_cardTemplate, {.parent = _content.get()}));
  }
  InventorySlotDisplay* card = _weaponDisplays[index].get();
  if (card) card->node().SetActive(true);
  return card;
}

Node* InventoryList::SeparatorOf(int tier) {
  // Tiers count from 1. A tier of 0 would wrap round to a huge index, so callers must not pass
  // one.
  const auto index = static_cast<size_t>(tier - 1);
  while (index >= _separatorDisplays.size()) {
    if (!_separatorTemplate || !_content) return nullptr;
    Node& created = Instantiate(*_separatorTemplate, {.parent = _content.get()});
    _separatorDisplays.push_back(&created);
  }
  Node* separator = _separatorDisplays[index].get();
  if (separator) separator->SetActive(true);
  return separator;
}

// Rebuilds the whole row in one pass: collect and sort the owned groups, fetch the offers, deal
// cards tier by tier, hide what is left of the pools, then restore the highlight.
void InventoryList::SetupInventory() {
  if (!node().activeInHierarchy()) return;
  std::vector<std::shared_ptr<InventorySlot>> groups;
  for (const auto& group : Inventory::activeInventory().slots()) {
    // Dropping empty groups here is what allows the code below to use anyWeapon() without a check.
    if (group && !group->weapons().empty() && group->anyWeapon()->type() != WeaponType::Cargo) groups.push_back(group);
  }
  // Weakest first; at equal power, groups already seen come before new ones. The stable sort keeps
  // the inventory's order for the rest.
  std::ranges::stable_sort(groups, [](const auto& a, const auto& b) {
    const Weapon& left = *a->anyWeapon();
    const Weapon& right = *b->anyWeapon();
    if (left.power() != right.power()) return left.power() < right.power();
    return !a->isNew() && b->isNew();
  });
  _upcomingWeapons = UpcomingWeapons();
  _purchasableWeapons = PurchasableWeapons();
  const int freeKind = SaveController::GetInt(GarageScreen::FREE_WEAPON_UPGRADE_WEAPON_KEY, -1);
  _firstElementToScroll = nullptr;
  LevelController* levels = LevelController::instance();
  const int last = levels ? levels->lastUnlockedLevelNumber() : 1;
  const int tiers = levels ? levels->maxLevelCount() : 1;
  std::shared_ptr<InventorySlot> focus;
  if (!groups.empty()) {
    const int lastTier = groups.back()->anyWeapon()->tierFromLevel();
    // The page opens at the strongest tier owned. With tiers 1, 2, 2, 3, 3 the focus is the first
    // group of tier 3. The search cannot fail, since the last group itself matches.
    focus = *std::ranges::find_if(groups, [&](const auto& g) { return g->anyWeapon()->tierFromLevel() == lastTier; });
  }
  // One index runs through the card pool across all tiers, while the sibling number also counts
  // separators, because both kinds share one parent.
  size_t index = 0;
  int sibling = 0;
  for (int t = 1; t <= tiers; ++t) {
    // Tier 2 takes the power of level 11 up to, but not including, that of level 21. The upper
    // bound of one tier is the lower bound of the next, so a group on the border lands in the
    // higher tier only.
    const int lo = PowerDisplay::LevelToPower(10 * t - 9);
    const int hi = PowerDisplay::LevelToPower(10 * t + 1);
    Node* separator = SeparatorOf(t);
    if (separator) {
      separator->SetSiblingIndex(sibling++);
      if (Label* label = separator->GetComponentInChildren<Label>()) label->SetText(SeparatorText(t));
    }
    const size_t before = index;
    // The cards follow their separator, so that a section that grew keeps its cards under it.
    const auto place = [&](InventorySlotDisplay* card) {
      if (card) card->node().SetSiblingIndex(sibling++);
      ++index;
    };
    for (const auto& group : groups) {
      const int power = group->anyWeapon()->power();
      if (power < lo || power >= hi) continue;
      group->anyWeapon()->ValidateValues();
      InventorySlotDisplay* card = CardAt(index);
      if (card) card->SetInventorySlot(group, static_cast<int>(group->anyWeapon()->type()) == freeKind);
      place(card);
      if (group == focus && separator) _firstElementToScroll = separator;
    }
    // Offers reach one tier past the last unlocked level: with level 3 unlocked, tiers 1 to 4 show
    // them. Upcoming weapons come before purchasable ones.
    if (t <= last + 1) {
      for (const auto* offers : {&_upcomingWeapons, &_purchasableWeapons}) {
        for (const auto& offer : *offers) {
          if (offer->tier() != t) continue;
          InventorySlotDisplay* card = CardAt(index);
          if (card) card->SetInventorySlot(offer);
          place(card);
        }
      }
    }
    // The far tiers stay out of sight, whatever they hold.
    if (separator) separator->SetActive(index > before && t <= last + 1);
  }
  // Leftover cards are hidden but keep their old group or offer, which is why CardOffering also
  // checks that a card is active.
  for (size_t i = index; i < _weaponDisplays.size(); ++i) {
    if (InventorySlotDisplay* card = _weaponDisplays[i].get()) card->node().SetActive(false);
  }
  for (size_t i = static_cast<size_t>(std::max(tiers, 0)); i < _separatorDisplays.size(); ++i) {
    if (Node* separator = _separatorDisplays[i].get()) separator->SetActive(false);
  }
  // The highlighted card may have moved, or gone.
  for (InventorySlotDisplay* card : GetActiveSlots()) card->HighlightSlot(false);
  _currentHighlightSlot = nullptr;
  Show(_highlighter, false);
  // Only a highlight asked for by weapon kind survives a rebuild. It is looked up afresh, because
  // the offer may now sit on another card.
  if (_highlightedWeapon) HighlightSlot(CardOffering(*_highlightedWeapon));
}

// Offers the weapons that the current and the next level give as checkpoint rewards, priced in
// gems, unless the player owns that kind at the same or a higher level.
std::vector<std::shared_ptr<WeaponTierInfo>> InventoryList::UpcomingWeapons() {
  std::vector<std::shared_ptr<WeaponTierInfo>> offers;
  LevelController* levels = LevelController::instance();
  const WeaponController* weapons = WeaponController::instance();
  if (!levels || !weapons) return offers;
  const auto& set = levels->mainLevelSet().levels;
  const int last = levels->lastUnlockedLevelNumber();
  const Inventory& inventory = Inventory::activeInventory();
  // Looks at the first weapon of each checkpoint's reward and counts checkpoints from 1 for the
  // offer. A position outside the set adds nothing, and a missing gem cost counts as 0.
  const auto examine = [&](int position, const std::shared_ptr<IntVariable>& gemBase) {
    if (position < 0 || position >= static_cast<int>(set.size())) return;
    const int gems = gemBase ? gemBase->Value() : 0;
    const auto& rewards = set[position].GetRewards(false);
    for (int c = 1; c <= static_cast<int>(rewards.size()); ++c) {
      const CheckpointReward& reward = rewards[c - 1];
      if (!reward.hasReward || reward.weaponRewards.empty()) continue;
      const WeaponReward& weapon = reward.weaponRewards.front();
      std::shared_ptr<WeaponVariable> variable = WeaponController::GetWeapon(weapon.weaponIndex);
      if (!variable) continue;
      const int level = weapon.starRating();
      if (inventory.IsWeaponOfHigherOrEqualLevelOwned(variable->weaponType, level)) continue;
      offers.push_back(std::make_shared<WeaponTierInfo>(std::move(variable), level, 0, gems, c));
    }
  };
  // Level numbers start at 1 and positions at 0. With level 3 as the last unlocked, position 2 is
  // the current level and position 3 the next, each with its own gem cost.
  examine(last - 1, weapons->unlockCurrentTierGemCost);
  if (last < static_cast<int>(set.size())) examine(last, weapons->unlockNextTierGemCost);
  return offers;
}

// Lists the weapon upgrades sold directly, leaving out kinds the player already owns at the
// offered level or higher, and sorts them for display.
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
      // The offered level grows with the checkpoints reached but stops at the top of its tier.
      // With 12 reached, row 10 gives 23, which a tier maximum of 20 cuts to 20; with 4 reached it
      // gives 15.
      const int level = std::min(reached + 1 + row, variable->GetMaxLevelOfTier(sold.tierNumber));
      if (inventory.IsWeaponOfHigherOrEqualLevelOwned(variable->weaponType, level)) continue;
      int coins = sold.purchaseType == CurrencyType::Coin ? sold.purchaseCost : 0;
      int gems = sold.purchaseType == CurrencyType::Gem ? sold.purchaseCost : 0;
      // A tier beyond the last unlocked level costs gems only. With a conversion of 40 and a next
      // tier cost of 25, a price of 900 coins becomes 65 gems whatever the coin amount, while 30
      // gems become 55.
      if (sold.tierNumber > last) {
        if (coins >= 1) {
          gems = conversion + nextTierGems;
          coins = 0;
        } else {
          gems += nextTierGems;
        }
      }
      offers.push_back(std::make_shared<WeaponTierInfo>(variable, level, coins, gems, WeaponTierInfo::NO_CHECKPOINT));
    }
  }
  // Within a tier, coin offers come first, cheapest leading, then the others by gems: 300 coins,
  // 500 coins, 20 gems.
  std::ranges::stable_sort(offers, [](const auto& a, const auto& b) {
    if (a->tier() != b->tier()) return a->tier() < b->tier();
    const bool aCoins = a->coinUnlockCost > 0, bCoins = b->coinUnlockCost > 0;
    if (aCoins != bCoins) return aCoins;
    if (a->coinUnlockCost != b->coinUnlockCost) return a->coinUnlockCost < b->coinUnlockCost;
    return a->gemUnlockCost < b->gemUnlockCost;
  });
  return offers;
}

InventorySlotDisplay* InventoryList::GetSlot(const Weapon& weapon) const {
  for (const Ref<InventorySlotDisplay>& card : _weaponDisplays) {
    if (card && card->slot() && card->slot()->IsSameWeapon(weapon)) return card.get();
  }
  return nullptr;
}

// Finds a card that offers this kind of weapon; a card showing an owned one does not match.
InventorySlotDisplay* InventoryList::GetSlot(const WeaponVariable& weapon) const {
  return CardOffering(weapon.weaponType);
}

// Returns the first match in pool order. SetupInventory deals cards by rising tier, so that is the
// offer of the lowest tier.
InventorySlotDisplay* InventoryList::CardOffering(WeaponType type) const {
  for (const Ref<InventorySlotDisplay>& card : _weaponDisplays) {
    const WeaponTierInfo* offer = card ? card->weaponTier().get() : nullptr;
    if (offer && card->node().activeSelf() && offer->weaponVariable && offer->weaponVariable->weaponType == type) {
      return card.get();
    }
  }
  return nullptr;
}

// Compares by content, because each rebuild creates new offer objects and an older pointer would
// match nothing.
InventorySlotDisplay* InventoryList::GetSlot(const WeaponTierInfo& offer) const {
  for (const Ref<InventorySlotDisplay>& card : _weaponDisplays) {
    if (card && card->weaponTier() && card->weaponTier()->Equals(offer)) return card.get();
  }
  return nullptr;
}

// Matches on weapon index and tier, not on the group's address or its level.
InventorySlotDisplay* InventoryList::GetSlot(const InventorySlot* group) const {
  if (!group || group->weapons().empty()) return nullptr;
  const Weapon& wanted = *group->anyWeapon();
  for (const Ref<InventorySlotDisplay>& card : _weaponDisplays) {
    if (!card || !card->slot() || card->slot()->weapons().empty()) continue;
    const Weapon& shown = *card->slot()->anyWeapon();
    if (shown.index() == wanted.index() && shown.tierNumber() == wanted.tierNumber()) return card.get();
  }
  return nullptr;
}

// Unlike the overload for a weapon variable, this one and the two further down leave the
// remembered kind alone, so their highlight is lost at the next rebuild.
void InventoryList::HighlightWeapon(const Weapon* weapon) { HighlightSlot(weapon ? GetSlot(*weapon) : nullptr); }
void InventoryList::HighlightWeapon(const WeaponVariable* weapon) {
  // Remembered even if no card offers the kind yet; a later rebuild that brings the offer will
  // then highlight it.
  _highlightedWeapon = weapon ? std::optional(weapon->weaponType) : std::nullopt;
  HighlightSlot(weapon ? GetSlot(*weapon) : nullptr);
}
void InventoryList::HighlightWeapon(const WeaponTierInfo* offer) { HighlightSlot(offer ? GetSlot(*offer) : nullptr); }
void InventoryList::HighlightWeapon(const InventorySlot* group) { HighlightSlot(GetSlot(group)); }

// Keeps at most one card highlighted by switching off the current one first. Null just clears the
// highlight.
void InventoryList::HighlightSlot(InventorySlotDisplay* card) {
  if (InventorySlotDisplay* current = _currentHighlightSlot.get()) current->HighlightSlot(false);
  _currentHighlightSlot = card;
  if (!card) {
    Show(_highlighter, false);
    return;
  }
  if (Node* highlighter = _highlighter.get()) {
    // A list rebuilt in this frame, as when the page has just opened, has not laid its cards out yet.
    if (Node* content = _content.get()) Layout::RebuildNow(*content);
    highlighter->transform().SetPosition(card->node().transform().position());
    highlighter->SetActive(true);
  }
  card->HighlightSlot(true);
}

void InventoryList::UnhighlightCurrentSlot() {
  if (InventorySlotDisplay* current = _currentHighlightSlot.get()) current->HighlightSlot(false);
  _currentHighlightSlot = nullptr;
  // Without this, the next SetupInventory would bring the highlight back.
  _highlightedWeapon.reset();
  Show(_highlighter, false);
}

// Gives the scroll position, from 0 to 1, that centres the card. With a view of 500 and content of
// 2000, a middle at 900 gives 650 / 1500, about 0.43. A middle at 100 is clamped to 0 and one at
// 1900 to 1. Content that fits the view returns 0 before the division could meet zero.
float InventoryList::ScrollPositionToShow(float cardMiddle, float viewWidth, float contentWidth) {
  if (contentWidth <= viewWidth) return 0;
  return Clamp01((cardMiddle - viewWidth / 2) / (contentWidth - viewWidth));
}

void InventoryList::LookAtSlot(RectTransform* card) {
  ScrollView* scroll = _scrollRect.get();
  if (!card || !scroll) return;
  // The bounds read below are right only after the layout has placed the cards.
  Layout::RebuildNow(scroll->node());
  const RectTransform& content = scroll->content();
  const Rect bounds = content.worldBounds();
  if (content.width() <= 0 || bounds.width() <= 0) return;
  // Converts world units to the content's own. Content 2000 wide that spans 1000 in the world
  // gives 2, so a card centre 450 from the left edge lies at 900.
  const float toLocal = content.width() / bounds.width();
  const float middle = (card->worldCenter().x - bounds.min.x) * toLocal;
  const float target = ScrollPositionToShow(middle, scroll->viewport().width(), content.width());
  // An earlier glide still running would fight the new one over the same position.
  Tweens::Kill(*scroll);
  // The glide may outlast the scroll view, so the callback holds a Ref and tests it on each step.
  Tweens::Value(*scroll, scroll->normalizedPosition(), target, 0.1f, [view = Ref(scroll)](float position) {
    if (view) view->SetNormalizedPosition(position);
  });
}

// Any glide is stopped before the switch. While the view is disabled, TryStartDrag no longer hands
// sideways gestures to it.
void InventoryList::SetScrollRectEnabled(bool enabled) {
  if (ScrollView* scroll = _scrollRect.get()) {
    scroll->StopMovement();
    scroll->SetEnabled(enabled);
  }
}

// Reaches the cards in the pool now, hidden ones included. A card that CardAt creates later is not
// covered by this call.
void InventoryList::SetItemDragEnabled(bool enabled) {
  for (const Ref<InventorySlotDisplay>& card : _weaponDisplays) {
    if (card) card->AllowDrag(enabled);
  }
}

// The result is in pool order, which is the order in which SetupInventory deals the cards from
// left to right.
std::vector<InventorySlotDisplay*> InventoryList::GetActiveSlots() const {
  std::vector<InventorySlotDisplay*> active;
  for (const Ref<InventorySlotDisplay>& card : _weaponDisplays) {
    if (card && card->node().activeSelf()) active.push_back(card.get());
  }
  return active;
}

}  // namespace sv
