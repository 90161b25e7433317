/*
 * Draws one cosmetic, or the free offer when the item is null, and turns a tap into wearing the
 * item or taking the offer. The list display fills the slot through SetCosmetic and then adds the
 * highlight and the arrival animation. A tap changes the loader, whose event makes the enabled
 * list fill its slots again, this one included.
 */
#include "economy/cosmetics/tab/cosmetic_item_display.h"

#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/cosmetics/tab/cosmetic_list_display.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "services/ads/ads_controller.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(CosmeticItemDisplay);

namespace {

// Preferred over the template below for a node, which is switched directly; a component is
// switched through its node. A part that is not wired is skipped.
void Show(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

template <class Part>
void Show(const Ref<Part>& part, bool shown) {
  if (part) part->node().SetActive(shown);
}

}  // namespace

void CosmeticItemDisplay::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("group", _group);
  fields("bg", _bg);
  fields("icon", _icon);
  fields("iconContainer", _iconContainer);
  fields("unequipContainer", _unequipContainer);
  fields("highlight", _highlight);
  fields("newViolator", _newViolator);
  fields("adInfo", _adInfo);
  fields("adIcon", _adIcon);
  fields("freeText", _freeText);
  fields("nameText", _nameText);
}

// Slots are reused, so the highlight of the previous item is cleared first; the caller must
// highlight the worn slot after this call.
void CosmeticItemDisplay::SetCosmetic(CosmeticItem* item, bool /*isEquipped*/) {
  HighlightSlot(false);
  _item = item;
  if (!item) {
    Show(_icon, false);
    Show(_adInfo, true);
    Show(_newViolator, false);
    Show(_freeText, true);
    Show(_adIcon, false);
    Show(_nameText, false);
    return;
  }
  // The trail that leaves none shows as the absence of one.
  const bool isNoTrail = item->cosmeticType() == CosmeticType::Particles && item->id == "default";
  // Exactly one of the two containers is meant to be on. The type is tested too, so a pilot with
  // the id "default" keeps its icon.
  Show(_iconContainer, !isNoTrail);
  Show(_unequipContainer, isNoTrail);
  if (_icon) {
    _icon->SetSprite(item->icon());
    _icon->node().SetActive(true);
  }
  Show(_adInfo, false);
  Show(_newViolator, item->isNew());
  if (_nameText) {
    _nameText->SetText(item->name());
    _nameText->node().SetActive(true);
  }
}

void CosmeticItemDisplay::HighlightSlot(bool active) { Show(_highlight, active); }

// Shrinks from scale 2 to 1 in half a second while fading in, with the sound at the end. Without a
// group there is no fade to wait for, so the sound plays at once.
void CosmeticItemDisplay::PlayAddAnimation() {
  Tweens::Kill(node());
  node().transform().SetLocalScale(2);
  Tweens::Scale(node(), 1, ADD_SECONDS).SetEase(Ease::InCirc);
  if (!_group) return SoundManager::PlaySound("addcosmetic", false);
  // The fade runs on the group, not on the node, so it has to be stopped separately.
  Tweens::Kill(*_group);
  _group->SetAlpha(0);
  UiTweens::Fade(*_group, 1, ADD_SECONDS)
      .SetEase(Ease::InCirc)
      .OnComplete([] { SoundManager::PlaySound("addcosmetic", false); }, this);
}

void CosmeticItemDisplay::OnClick() {
  BaseButton::OnClick();
  if (!_item) {
    if (CosmeticListDisplay* list = node().GetComponentInParent<CosmeticListDisplay>()) list->UnlockAdCosmetic();
    return;
  }
  // Held locally because Equip can refill this slot through the list, and `_item` may change
  // meanwhile.
  CosmeticItem* item = _item;
  if (const auto cosmetics = CosmeticLoader::instance()) cosmetics->Equip(*item);
  // Wearing it rebuilt the page, which showed the badge again.
  item->SetNotNew();
  Show(_newViolator, false);
}

void CosmeticItemDisplay::OnAdComplete(bool success) {
  AdsController::EventRewardAdComplete().Unsubscribe(this);
  if (!success) return;
  if (CosmeticListDisplay* list = node().GetComponentInParent<CosmeticListDisplay>()) list->UnlockAdCosmetic();
}

}  // namespace sv
