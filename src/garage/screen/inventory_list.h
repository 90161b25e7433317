#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "ui/buttons/base_button.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class GarageScreen;
class InventorySlot;
class Label;
class PowerDisplay;
class RectTransform;
class ScrollView;
class Weapon;
class WeaponSlotUI;
class WeaponTierInfo;
class WeaponVariable;

/// Where the weapon list tells the rest of the garage that a card's weapon is picked up and put down.
struct ItemDragger {
  /// A weapon drag began.
  static Event<>& EventDragStart();
  /// A drag gesture ended, whatever it carried.
  static Event<>& EventDragEnd();
};

/// One card of the weapon list: an owned group with its badges, or a priced offer. A drag upwards carries its weapon
/// to the boulder; a drag sideways scrolls the list; a tap opens the weapon panel.
class InventorySlotDisplay : public BaseButton, public DragHandler {
 public:
  /// How near a slot's centre a weapon released off every socket must be to go to it, in design pixels.
  static constexpr float DROP_RADIUS = 110;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;
  void OnDestroy() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// An owned group; `freeUpgrade` marks the offered free upgrade, drawn as a tip.
  void SetInventorySlot(std::shared_ptr<InventorySlot> slot, bool freeUpgrade);
  /// A weapon for sale, at its price.
  void SetInventorySlot(std::shared_ptr<WeaponTierInfo> weaponTierInfo);
  /// The card's tap, also when the list is driven by a tutorial.
  void ClickDisplay();
  void HighlightSlot(bool active);
  void PlayCountChangedAnimation();
  void Pulse();
  void AllowDrag(bool isAllowDrag) { _allowDrag = isAllowDrag; }

  const std::shared_ptr<WeaponTierInfo>& weaponTier() const { return _weaponTier; }
  const std::shared_ptr<InventorySlot>& slot() const { return _slot; }
  bool hasFreeUpgrade() const { return _hasFreeUpgrade; }
  /// Whether a movement is a scroll of the list: less than 35 degrees off the horizontal.
  static bool IsSideways(Vec2 delta);

 private:
  void SetDisplay();
  void UpdateAsOwnedItem();
  void UpdateAsPurchaseable();
  void TryStartDrag(const PointerEvent& event);
  void PlaceDragPicture(Vec2 screenPoint);
  void EndWeaponDrag();

  Ref<Image> _icon, _container, _cover, _highlight;
  Ref<PowerDisplay> _powerDisplay;
  Ref<Label> _priceText;
  Ref<Node> _newViolator, _upgradeViolator, _freeViolator, _epicViolator, _countBox;
  Ref<Node> _trialBanner;
  Ref<Label> _trialText;
  Ref<Label> _countText;
  Ref<Image> _dragPicture;
  Color _lockedWeaponColor{0.75f, 0.75f, 0.8f, 1};
  Ref<ScrollView> _scrollView;
  Ref<GarageScreen> _garage;
  std::shared_ptr<InventorySlot> _slot;
  std::shared_ptr<WeaponTierInfo> _weaponTier;
  bool _hasFreeUpgrade = false;
  bool _isClickable = true;
  bool _allowDrag = true;
  bool _hasBegunDrag = false, _wasDrag = false, _wasScroll = false;
};

/// The weapon list under the boulder: owned weapons by power, in sections of ten levels each under a separator that
/// names its power, with the weapons that the next checkpoints give and those for sale in the tiers up to the next.
class InventoryList : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetupInventory();
  /// After a purchase.
  void ForceUpdate();
  /// The first card of that owned weapon (same kind and level), or null.
  InventorySlotDisplay* GetSlot(const Weapon& weapon) const;
  /// The first card on show that offers this weapon for sale, or null.
  InventorySlotDisplay* GetSlot(const WeaponVariable& weapon) const;
  /// The first priced card of an equal offer, or null.
  InventorySlotDisplay* GetSlot(const WeaponTierInfo& offer) const;
  /// The first owned card of the same template and tier, or null.
  InventorySlotDisplay* GetSlot(const InventorySlot* group) const;
  /// Each clears the highlight when given none or nothing matches.
  void HighlightWeapon(const Weapon* weapon);
  /// Highlights the card that offers this weapon, also after the list is rebuilt; null clears the highlight.
  void HighlightWeapon(const WeaponVariable* weapon);
  void HighlightWeapon(const WeaponTierInfo* offer);
  void HighlightWeapon(const InventorySlot* group);
  void HighlightSlot(InventorySlotDisplay* card);
  void UnhighlightCurrentSlot();
  /// Scrolls the card's middle towards the middle of the view, as far as the list goes, so that all of it shows.
  void LookAtSlot(RectTransform* card);
  void SetScrollRectEnabled(bool enabled);
  void SetItemDragEnabled(bool enabled);
  std::vector<InventorySlotDisplay*> GetActiveSlots() const;

  const std::vector<std::shared_ptr<WeaponTierInfo>>& upcomingWeapons() const { return _upcomingWeapons; }
  const std::vector<std::shared_ptr<WeaponTierInfo>>& purchasableWeapons() const { return _purchasableWeapons; }
  /// The levels that the garage sells and the player does not own yet, cheapest first within a tier.
  static std::vector<std::shared_ptr<WeaponTierInfo>> PurchasableWeapons();
  /// What the checkpoints of the current and the next level give, offered early for gems.
  static std::vector<std::shared_ptr<WeaponTierInfo>> UpcomingWeapons();
  /// The separator's text of tier t: the power at which it starts.
  static std::string SeparatorText(int tier);
  /// Where the list must scroll for a card whose middle lies `cardMiddle` from the content's left end: the normalised
  /// position that brings it nearest the middle of a view `viewWidth` wide, on content `contentWidth` wide.
  static float ScrollPositionToShow(float cardMiddle, float viewWidth, float contentWidth);

 private:
  void OnScreenSetActive();
  void OnScreenSetInactive();
  void Subscribe();
  void Unsubscribe();
  InventorySlotDisplay* CardAt(size_t index);
  InventorySlotDisplay* CardOffering(WeaponType type) const;
  Node* SeparatorOf(int tier);
  Routine ScrollToFirstElement();

  Ref<Node> _content;
  Ref<InventorySlotDisplay> _cardTemplate;
  Ref<Node> _separatorTemplate;
  Ref<Node> _highlighter;
  Ref<ScrollView> _scrollRect;
  std::vector<Ref<InventorySlotDisplay>> _weaponDisplays;
  std::vector<Ref<Node>> _separatorDisplays;
  std::vector<std::shared_ptr<WeaponTierInfo>> _upcomingWeapons, _purchasableWeapons;
  Ref<Node> _firstElementToScroll;
  Ref<InventorySlotDisplay> _currentHighlightSlot;
  std::optional<WeaponType> _highlightedWeapon;
  Ref<GarageScreen> _garage;
};

}  // namespace sv
