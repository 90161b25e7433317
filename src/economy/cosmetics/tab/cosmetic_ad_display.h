#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class CosmeticListDisplay;
class RectTransform;

/// The free offer of a cosmetics page: a tap gives its item at once, and counts as a watched ad.
class CosmeticAdDisplay : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnClick() override;

  /// An answer to an ad asked for on this button's behalf.
  void OnAdComplete(bool success);

 private:
  Ref<CosmeticListDisplay> _listDisplay;
  Ref<RectTransform> _adIcon;
};

}  // namespace sv
