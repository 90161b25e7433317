#pragma once

#include <functional>
#include <optional>

#include "economy/rewards/reward.h"
#include "ui/popups/base_popup.h"

namespace sv {

class BaseButton;
class BuyWeaponButton;
class Image;
class Label;
class PowerDisplay;
class WeaponInfoPopup;
class WeaponVariable;

/// Sells the weapon of a map checkpoint ahead of time. It carries an inert copy of the weapon panel on its own node,
/// which takes the price and gives the weapon to the main profile.
class WeaponPurchasePopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;
  void OnHideAnimationComplete() override;

  /// Nothing without a weapon that exists. `onCloseBuy` hears, after `onClose`, whether the weapon was bought.
  void Show(std::function<void()> onClose, std::function<void(bool)> onCloseBuy,
            const std::optional<WeaponReward>& weaponReward, int checkpointPosition);
  void Hide() { ClosePopup(); }
  /// Plays the offered weapon's clip.
  void PreviewWeapon();

  const std::shared_ptr<WeaponVariable>& weaponToShow() const { return _weaponToShow; }

 private:
  void SetInfo(const WeaponReward& weaponReward);
  void OnWeaponPurchase();

  Ref<Label> _titleText, _descriptionText;
  Ref<PowerDisplay> _powers;
  Ref<Image> _weaponIcon;
  Ref<BuyWeaponButton> _buyButton;
  Ref<BaseButton> _previewButton;
  Ref<WeaponInfoPopup> _weaponInfoPopup;
  std::shared_ptr<WeaponVariable> _weaponToShow;
  bool _didPurchase = false;
  std::function<void(bool)> _onCloseBuy;
};

}  // namespace sv
