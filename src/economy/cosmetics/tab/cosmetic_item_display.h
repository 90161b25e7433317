#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class CanvasGroup;
class CosmeticItem;
class Image;
class Label;

/// One slot of a cosmetics page. A tap wears its item; a slot without one is the free offer of its page.
class CosmeticItemDisplay : public BaseButton {
 public:
  static constexpr float ADD_SECONDS = 0.5f;

  void Describe(Fields& fields) override;
  void OnClick() override;

  /// Null for the free offer. The list, not the slot, marks what is worn.
  virtual void SetCosmetic(CosmeticItem* item, bool isEquipped);
  void HighlightSlot(bool active);
  /// The slot of a newly gained item drops in from large and faded.
  void PlayAddAnimation();
  /// An answer to an ad asked for on this slot's behalf.
  void OnAdComplete(bool success);

  CosmeticItem* item() const { return _item; }

 private:
  Ref<CanvasGroup> _group;
  Ref<Image> _bg, _icon, _highlight, _adIcon;
  Ref<Node> _iconContainer, _unequipContainer, _newViolator, _adInfo;
  Ref<Label> _freeText, _nameText;
  CosmeticItem* _item = nullptr;
};

}  // namespace sv
