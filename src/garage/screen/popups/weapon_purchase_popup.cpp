/*
 * Offers the weapon of a reward for sale and reports whether it was bought. Show resolves the
 * weapon, listens for the purchase event of the WeaponInfoPopup on the same node, fills the
 * widgets and hands the buy button its tier data. A purchase event marks the sale and closes the
 * popup; the result is delivered only when the hide animation has ended.
 */
#include "garage/screen/popups/weapon_purchase_popup.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/screen/item_widgets.h"
#include "garage/screen/popups/weapon_preview_popup.h"
#include "garage/screen/weapon_info_popup.h"
#include "ui/buttons/base_button.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(WeaponPurchasePopup);

void WeaponPurchasePopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", _titleText);
  fields("descriptionText", _descriptionText);
  fields("powers", _powers);
  fields("weaponIcon", _weaponIcon);
  fields("buyButton", _buyButton);
  fields("previewButton", _previewButton);
  fields.Action("Hide", [this] { Hide(); });
  fields.Action("PreviewWeapon", [this] { PreviewWeapon(); });
}

void WeaponPurchasePopup::OnDestroy() {
  if (_weaponInfoPopup) _weaponInfoPopup->EventWeaponPurchase.Unsubscribe(this);
  BasePopup::OnDestroy();
}

void WeaponPurchasePopup::Show(std::function<void()> onClose, std::function<void(bool)> onCloseBuy,
                               const std::optional<WeaponReward>& weaponReward, int checkpointPosition) {
  // Both early exits come before the callbacks are stored, so an offer without a weapon calls
  // neither of them.
  if (!weaponReward) return;
  const std::shared_ptr<WeaponVariable> weapon = WeaponController::GetWeapon(weaponReward->weaponIndex);
  if (!weapon) {
    return Log::Warning("[WeaponPurchasePopup] There is no weapon of kind {} to offer.", weaponReward->weaponIndex);
  }
  _weaponInfoPopup = node().GetComponent<WeaponInfoPopup>();
  if (WeaponInfoPopup* panel = _weaponInfoPopup.get()) {
    // Once, however many offers were declined before.
    panel->EventWeaponPurchase.Unsubscribe(this);
    panel->EventWeaponPurchase.Subscribe(this, &WeaponPurchasePopup::OnWeaponPurchase);
  }
  _onClose = std::move(onClose);
  _onCloseBuy = std::move(onCloseBuy);
  _didPurchase = false;
  // SetInfo dereferences _weaponToShow, so it must be set before that call.
  _weaponToShow = weapon;
  // A weapon with no clip name has nothing to preview, so its button is hidden.
  if (_previewButton) _previewButton->node().SetActive(!weapon->previewVideoName.empty());
  SetInfo(*weaponReward);
  if (_buyButton) {
    _buyButton->node().SetActive(true);
    _buyButton->SetBuyData(std::make_shared<WeaponTierInfo>(weaponReward->GetWeaponTierInfo(checkpointPosition)),
                           false);
  }
  OpenPopup();
}

void WeaponPurchasePopup::SetInfo(const WeaponReward& weaponReward) {
  const WeaponVariable& weapon = *_weaponToShow;
  if (_titleText) _titleText->SetText(ToUpper(SVLocalization::GetTranslation(weapon.itemNameLocId)));
  if (_descriptionText) _descriptionText->SetText(SVLocalization::GetTranslation(weapon.itemDescriptionLocId));
  // The reward's star rating becomes a valid level, and the tier holding that level supplies both
  // the maximum and the icon.
  const int level = WeaponVariable::GetValidWeaponRewardLevel(weaponReward.starRating());
  const int maxLevel = weapon.GetMaxLevelOfTier(weapon.GetTierFromLevel(level));
  if (_powers) _powers->SetLevel(level, maxLevel, 1);
  if (_weaponIcon) _weaponIcon->SetSprite(weapon.GetInventoryIcon(weapon.GetTierFromLevel(level)));
}

void WeaponPurchasePopup::OnWeaponPurchase() {
  // One sale per offer: later purchase events of the panel no longer reach this popup.
  if (_weaponInfoPopup) _weaponInfoPopup->EventWeaponPurchase.Unsubscribe(this);
  _didPurchase = true;
  ClosePopup();
}

void WeaponPurchasePopup::OnHideAnimationComplete() {
  // Also reached when the offer is declined, where no purchase has dropped the subscription.
  if (_weaponInfoPopup) _weaponInfoPopup->EventWeaponPurchase.Unsubscribe(this);
  BasePopup::OnHideAnimationComplete();
  // The callback is moved out before it runs, so it fires once and may itself call Show() with a
  // new one without that being wiped.
  if (const auto onCloseBuy = std::exchange(_onCloseBuy, {})) onCloseBuy(_didPurchase);
}

void WeaponPurchasePopup::PreviewWeapon() {
  if (!_weaponToShow) return;
  const auto popups = PopupController::instance();
  if (const Ref<WeaponPreviewPopup> preview = popups ? popups->weaponPreviewPopup() : nullptr) {
    preview->Show({}, _weaponToShow);
  }
}

}  // namespace sv
