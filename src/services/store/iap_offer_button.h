#pragma once

#include <string>

#include "ui/buttons/base_button.h"

namespace sv {

class RectTransform;

/// One offer of the store. Nothing is sold for money here, so pressing it only says that it is not available.
class IAPOfferButton : public BaseButton {
 public:
  static constexpr std::string_view TIMES_SHOWN_KEY_PREFIX = "IAP_OFFER_TIMES_SHOWN_";

  void Describe(Fields& fields) override;
  void OnClick() override;

  /// Counts one more showing of the offer, in the local save only.
  void CountShown() const;
  int timesShown() const;
  /// A starter pack's id begins with "24hourpack".
  bool isStarterPack() const;

  std::string gameItemID;
  /// The row that the store scrolls to.
  Ref<RectTransform> container;
  bool isDiscounted = false;
};

}  // namespace sv
