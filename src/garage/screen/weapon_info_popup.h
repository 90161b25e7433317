#pragma once

#include <memory>
#include <vector>

#include "core/tunables/variables.h"
#include "economy/currency_type.h"
#include "engine/base/event.h"
#include "garage/model/upgrade_stat.h"
#include "garage/screen/garage_panel.h"
#include "garage/screen/garage_tab_screen.h"
#include "garage/screen/upgrade_button.h"
#include "ui/buttons/base_button.h"

namespace sv {

class BoulderPositioner;
class BoulderUI;
class GarageScreen;
class InventoryList;
class InventorySlot;
class Label;
class PowerDisplay;
class RectTransform;
class StatDisplay;
class WeaponInfoPopup;
class WeaponTierInfo;
class WeaponVariable;

/// A coin or gem upgrade button of the weapon panel.
class UpgradeWeaponButton : public UpgradeButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// A free upgrade (a guided one) first tops the balance up by the whole price when it is short.
  void SetInventorySlot(std::shared_ptr<InventorySlot> slot, bool isFreeUpgrade);
  /// The main button of the panel is the wide one.
  void Resize(bool setBig);

 protected:
  bool hasItem() const override;
  int nextCost() const override;
  bool isMaxed() const override;
  void Upgrade(int gemsSpent) override;

 private:
  float _smallWidth = 180, _bigWidth = 200;
  Ref<WeaponInfoPopup> _panel;
  std::shared_ptr<InventorySlot> _slot;
};

/// Buys an offered weapon for the currency of its offer; also on the map's purchase popup.
class BuyWeaponButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;

  /// A forced purchase (the guided one) first tops that currency up by the whole price when it is short.
  void SetBuyData(std::shared_ptr<WeaponTierInfo> weapon, bool isForcedPurchase = false);
  const std::shared_ptr<WeaponTierInfo>& offer() const { return _weaponInfo; }

 private:
  Ref<Label> _label;
  Ref<WeaponInfoPopup> _panel;
  std::shared_ptr<WeaponTierInfo> _weaponInfo;
  int _price = 0;
  CurrencyType _currency = CurrencyType::Coin;
};

/// Turns the main profile's weapon of a kind into its galaxy version, with every upgrade row open, for gems.
class UpgradeToGalaxyButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;

  void SetInventorySlot(std::shared_ptr<InventorySlot> slot) { _slot = std::move(slot); }
  bool CanAfford() const;
  /// Whether the main profile owns the slot's kind below the galaxy tier: the only case in which a press gives
  /// something for its gems.
  static bool IsOffered(const InventorySlot& slot);

 private:
  std::shared_ptr<IntVariable> _galaxyWeaponCost;
  Ref<Label> _costText;
  std::shared_ptr<InventorySlot> _slot;
};

/// An upgrade for an ad, shown as free: it only looks the part.
class AdUpgradeWeaponButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  Ref<Node> _adUIContainer, _freeUIContainer;
};

/// Lends a weapon for a few runs; nothing sets it up, and the panel keeps it hidden.
class TrialButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;

  void Setup(bool isFree);

 private:
  Ref<Label> _adText, _freeText;
  Ref<Node> _adIcon;
};

/// The panel's unlock control, which it keeps hidden.
class UnlockWeaponButton : public BaseButton {};

/// The weapon panel: an owned weapon's name, power, the bars of its next level and its upgrade buttons, or an offer's
/// price and preview. While it is open the boulder stands up top, dimmed but for the slots of the shown weapon. It
/// never stacks, dims the screen or lowers the music.
class WeaponInfoPopup : public GaragePanel {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The upgrade view of an owned weapon.
  void SetInfo(std::shared_ptr<InventorySlot> slot);
  /// The buy view of a weapon for sale.
  void SetInfo(std::shared_ptr<WeaponTierInfo> weaponInfo);
  /// Takes the price unless it is paid already, adds the weapon and shows it owned. Nothing without the price.
  void BuyWeapon(std::shared_ptr<WeaponTierInfo> weaponToBuy, bool isAlreadyPaid, int gemSpent);
  void ShowPopup();
  void HidePopup() override;
  /// After a button has taken the price.
  void UpgradeAll(int gemsSpent);
  /// The buy view's preview of the offer.
  void PreviewWeapon();
  /// The shard bag for an ad; nothing offers it.
  void GiveShards();

  bool isShown() const;
  /// From the start of the show animation to its end.
  bool isShowing() const { return _isShowing; }
  /// Active and not on its way out.
  bool isOpenOrOpening() const;
  bool isHiding() const { return _isHiding; }
  const std::shared_ptr<InventorySlot>& activeSlot() const { return _activeSlot; }
  const std::shared_ptr<WeaponTierInfo>& activeUnownedWeapon() const { return _activeUnownedWeapon; }
  UpgradeWeaponButton* upgradeButton() const;
  BuyWeaponButton* buyButton() const;
  TrialButton* trialButton() const;
  UpgradeToGalaxyButton* galaxyButton() const;

  Event<> EventWeaponsUpgrade;
  Event<> EventWeaponPurchase;
  /// Never raised.
  Event<> EventWeaponTrial;
  Event<> EventPopupOpen;
  /// Raised only when it has listeners.
  Event<> EventPopupShowAnimationComplete;
  Event<> EventPopupClose;

 private:
  void ShowAsUpgradePopup(const std::shared_ptr<InventorySlot>& slot);
  void ShowAsBuyPopup(const std::shared_ptr<WeaponTierInfo>& weaponInfo, bool isForcedPurchase);
  void SetupStatBars(const std::vector<UpgradeStat>& stats);
  void RebuildStatLayouts();
  void HighlightWeaponsOnBoulder();
  void SetDragger(bool subscribeToDrag);
  void PlayShowAnimation();
  void PlayHideAnimation();
  void OnTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen);
  void OnDragStart();
  void OnDragEnd();
  void SetTitle(const std::string& name, const WeaponVariable& variable);
  /// The list of this panel's garage, or the shown garage's for the map's copy; null for a hidden one.
  InventoryList* FindInventoryList();
  BoulderUI* Boulder();
  GarageScreen* garage();

  Ref<Node> _boulderBlocker;
  Ref<Node> _contents;
  Ref<Label> _titleText, _descriptionText, _underpoweredText;
  Ref<PowerDisplay> _powers;
  Ref<Node> _statsContainer;
  Ref<RectTransform> _statsRowTemplate;
  Ref<StatDisplay> _statsTemplate;
  Ref<BoulderPositioner> _boulderPositioner;
  Ref<InventoryList> _inventoryList;
  std::vector<Ref<UpgradeWeaponButton>> _upgradeButtons;
  Ref<UpgradeWeaponButton> _upgradeButton;
  Ref<BuyWeaponButton> _buyButton;
  Ref<BaseButton> _previewButton;
  Ref<UpgradeToGalaxyButton> _galaxyButton;
  Ref<TrialButton> _trialButton;
  Ref<Node> _trialActiveButton, _unlockWeaponButton, _shardProgressContainer;

  std::shared_ptr<InventorySlot> _activeSlot;
  std::shared_ptr<WeaponTierInfo> _activeUnownedWeapon;
  Ref<GarageScreen> _garage;
  std::vector<Ref<StatDisplay>> _statDisplays;
  std::vector<Ref<RectTransform>> _statRows;
  bool _isSubscribedToDragger = false;
  bool _isHiding = false;
  bool _isShowing = false;
};

}  // namespace sv
