/*
 * Dresses the popup with a weapon's container, icon, translated name and preview clip, then opens
 * it. Show does all the work in one pass, skipping each widget that is not bound.
 */
#include "garage/screen/popups/weapon_preview_popup.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/widgets/video_loader.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(WeaponPreviewPopup);

void WeaponPreviewPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("videoLoader", _videoLoader);
  fields("weaponShadowBG", _weaponShadowBG);
  fields("weaponBG", _weaponBG);
  fields("weaponIcon", _weaponIcon);
  fields("weaponNameLocVariable", _weaponNameLocVariable);
  fields.Action("Hide", [this] { Hide(); });
}

void WeaponPreviewPopup::Show(std::function<void()> onClose, const std::shared_ptr<WeaponVariable>& weapon) {
  _onClose = std::move(onClose);
  if (!weapon) return Log::Warning("[WeaponPreviewPopup] There is no weapon to preview.");
  // The first tier's look, or the weapon's own.
  const WeaponVariable::Tier* first = weapon->GetTier(1);
  const Sprite& container = first ? first->inventoryContainer : weapon->inventoryContainer;
  // The backdrop and its shadow share one sprite, so both keep the same outline.
  if (_weaponShadowBG) _weaponShadowBG->SetSprite(container);
  if (_weaponBG) _weaponBG->SetSprite(container);
  if (_weaponIcon) _weaponIcon->SetSprite(first ? first->inventoryIcon : weapon->inventoryIcon);
  if (_weaponNameLocVariable) _weaponNameLocVariable->SetValue(SVLocalization::GetTranslation(weapon->itemNameLocId));
  if (_videoLoader) {
    // The loader gets its path before SetupVideo() is called. A preview name of "laser" gives
    // "Videos/laser".
    _videoLoader->resourcePath = fmt::format("{}{}", VIDEOS_PATH, weapon->previewVideoName);
    _videoLoader->SetupVideo();
  }
  // Opened last, so the popup appears with this weapon's contents already in place.
  OpenPopup();
}

}  // namespace sv
