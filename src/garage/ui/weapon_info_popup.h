#pragma once

#include <memory>
#include <vector>

#include "core/tunables/variables.h"
#include "economy/currency_type.h"
#include "engine/base/event.h"
#include "garage/ui/garage_tab_screen.h"
#include "ui/buttons/base_button.h"
#include "ui/popups/base_popup.h"

namespace sv {

class GarageScreen;
class InventorySlot;
class Label;
class StatDisplay;
class WeaponInfoPopup;
class WeaponTierInfo;

/// A coin or gem upgrade button of the weapon panel.
// TODO(#7): the free-upgrade top-up of a forced upgrade, and the resize.
class UpgradeWeaponButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;

  /// A free upgrade first tops the active coins up by the whole price, when they fall short of it.
  void SetInventorySlot(std::shared_ptr<InventorySlot> group, bool isFreeUpgrade = false);
  int coinCost() const;
  int gemCost() const;
  bool CanAfford() const;

 private:
  CurrencyType _currencyType = CurrencyType::Coin;
  Ref<Label> _costText, _allText;
  Ref<Node> _upgradeTextContainer;
  std::shared_ptr<IntVariable> _coinsToGemsRation;
  Ref<WeaponInfoPopup> _panel;
  std::shared_ptr<InventorySlot> _group;
};

/// Buys the weapon of the panel's buy view.
class BuyWeaponButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnClick() override;

  /// A forced purchase first tops the offer's currency up by the whole price, when it falls short of it.
  void SetBuyData(std::shared_ptr<WeaponTierInfo> offer, bool isForcedPurchase = false);

 private:
  Ref<Label> _costText;
  Ref<WeaponInfoPopup> _panel;
  std::shared_ptr<WeaponTierInfo> _offer;
};

/// The panel of one owned weapon: its name, power, the bars of its next level and its upgrade buttons. It never
/// stacks, dims or lowers the music.
// TODO(#7): the preview of an offer, the galaxy upgrade, the trial controls and the boulder overlay.
class WeaponInfoPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetInfo(std::shared_ptr<InventorySlot> group);
  /// The buy view of a weapon for sale.
  void SetInfo(std::shared_ptr<WeaponTierInfo> offer);
  /// Takes the price unless it is paid already, adds the weapon and shows it owned. Nothing without the price.
  void BuyWeapon(std::shared_ptr<WeaponTierInfo> offer, bool isAlreadyPaid, int gemSpent);
  void ShowPopup();
  void HidePopup();
  /// After a button has taken the price.
  void UpgradeAll(int gemsSpent);
  bool isShown() const;
  /// From the start of the show animation to its end.
  bool isShowing() const { return _isShowing; }
  /// Active and not on its way out.
  bool isOpenOrOpening() const;
  const std::shared_ptr<InventorySlot>& activeSlot() const { return _activeSlot; }
  const std::shared_ptr<WeaponTierInfo>& activeUnownedWeapon() const { return _activeUnownedWeapon; }
  BuyWeaponButton* buyButton() const { return _buyButton.get(); }
  /// The coin button.
  UpgradeWeaponButton* upgradeButton() const;

  Event<> EventWeaponsUpgrade;
  Event<> EventWeaponPurchase;
  Event<> EventPopupOpen;
  Event<> EventPopupShowAnimationComplete;
  Event<> EventPopupClose;

 protected:
  bool setPopupVolumeOnOpen() const override { return false; }
  bool fadeInOnOpen() const override { return false; }
  bool scaleOnOpen() const override { return false; }
  bool fadeOutOnClose() const override { return false; }
  bool scaleOnClose() const override { return false; }
  bool pushOntoPopupStack() const override { return false; }
  void Dismiss() override { HidePopup(); }

 private:
  void OnTabChange(GarageTabScreen oldScreen, GarageTabScreen newScreen);
  GarageScreen* garage();

  Ref<Node> _contents;
  Ref<Label> _titleText, _descriptionText, _powerText;
  Ref<Node> _statsContainer;
  Ref<StatDisplay> _statsTemplate;
  std::vector<Ref<StatDisplay>> _statDisplays;
  std::vector<Ref<UpgradeWeaponButton>> _upgradeButtons;
  Ref<BuyWeaponButton> _buyButton;
  std::shared_ptr<WeaponTierInfo> _activeUnownedWeapon;
  Ref<GarageScreen> _garage;
  std::shared_ptr<InventorySlot> _activeSlot;
  bool _isHiding = false;
  bool _isShowing = false;
};

}  // namespace sv
