#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/pointer/pointer_handlers.h"
#include "ui/buttons/base_button.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class GarageScreen;
class InventorySlot;
class Label;
class RectTransform;
class ScrollView;
class Weapon;
class WeaponSlotUI;
class WeaponTierInfo;
class WeaponVariable;

/// One card of the weapon list. A drag upwards carries its weapon to the boulder; a drag sideways scrolls the list.
// TODO(#7): the trial banner.
class InventoryDisplay : public BaseButton, public DragHandler {
 public:
  /// How near a slot's picture a drop must land, in design pixels.
  static constexpr float DROP_RADIUS = 110;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void SetOwned(std::shared_ptr<InventorySlot> group);
  /// A weapon for sale, at its price.
  void SetPriced(std::shared_ptr<WeaponTierInfo> offer);
  const std::shared_ptr<WeaponTierInfo>& offer() const { return _offer; }
  void PlayCountChangedAnimation();
  /// Shows or hides the card's own highlight.
  void HighlightSlot(bool active);
  const std::shared_ptr<InventorySlot>& group() const { return _group; }
  /// Whether a movement is a scroll of the list: less than 35 degrees off the horizontal.
  static bool IsSideways(Vec2 delta);

 private:
  void TryStartDrag(const PointerEvent& event);
  void PlaceDragPicture(Vec2 screenPoint);
  void EndWeaponDrag();

  Ref<Image> _icon, _container;
  Ref<Label> _powerText;
  Ref<Node> _newViolator, _upgradeViolator, _freeViolator, _countBox, _highlight;
  Ref<Label> _countText;
  Ref<Image> _dragPicture;
  Ref<ScrollView> _scrollView;
  Ref<GarageScreen> _garage;
  std::shared_ptr<InventorySlot> _group;
  std::shared_ptr<WeaponTierInfo> _offer;
  bool _hasBegunDrag = false, _wasDrag = false, _wasScroll = false;
};

/// Puts a dragged weapon onto a boulder slot.
class ItemSlot {
 public:
  /// What is being dragged; cleared when the drag ends, dropped or not.
  static std::shared_ptr<Weapon>& draggedWeapon();
  /// Equips it on the slot, swapping out what is there; refused for Cargo (the slot flashes red) and when the garage
  /// allows no swap. Gives whether it was equipped.
  static bool Drop(WeaponSlotUI& slot, const std::shared_ptr<Weapon>& weapon);
};

/// The weapons that the player owns, weakest first, on a row under the boulder.
class InventoryList : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetupInventory();
  InventoryDisplay* GetSlot(const Weapon& weapon) const;
  /// The first card that offers this weapon for sale; null for none.
  InventoryDisplay* GetSlot(const WeaponVariable& weapon) const;
  /// The cards on show, in list order.
  std::vector<InventoryDisplay*> GetActiveSlots() const;
  /// Highlights the card that offers this weapon; null clears the highlight.
  void HighlightWeapon(const WeaponVariable* weapon);
  void HighlightSlot(InventoryDisplay* card);
  void UnhighlightCurrentSlot();
  /// Scrolls the card's middle towards the middle of the view, as far as the list goes, so that all of it shows.
  void LookAtSlot(RectTransform* card);
  void SetScrollRectEnabled(bool enabled);
  /// Where the list must scroll for a card whose middle lies `cardMiddle` from the content's left end: the normalised
  /// position that brings it nearest the middle of a view `viewWidth` wide, on content `contentWidth` wide.
  static float ScrollPositionToShow(float cardMiddle, float viewWidth, float contentWidth);
  /// The levels that the garage sells and the player does not own yet, cheapest first within a tier.
  static std::vector<std::shared_ptr<WeaponTierInfo>> PurchasableWeapons();

 private:
  InventoryDisplay* CardOffering(WeaponType type) const;

  Ref<Node> _content;
  Ref<InventoryDisplay> _cardTemplate;
  std::vector<Ref<InventoryDisplay>> _cards;
  Ref<InventoryDisplay> _currentHighlightSlot;
  std::optional<WeaponType> _highlightedWeapon;
};

}  // namespace sv
