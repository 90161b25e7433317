#pragma once

#include <functional>

#include "economy/booster_type.h"
#include "ui/popups/base_popup.h"

namespace sv {

class Image;
class Label;

/// Sells one booster of a type for gems.
class BuyBoosterPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(BoosterType type, std::function<void()> onClose);
  /// Too few gems leave the popup open and change nothing.
  void BuyBooster();
  void Hide() { ClosePopup(); }

  int boosterCost() const { return _boosterCost; }
  BoosterType type() const { return _type; }

 private:
  Ref<Image> icon;
  Ref<Label> boosterNameText;
  Ref<Label> descriptionText;
  Ref<Label> buyBoosterText;
  int _boosterCost = 0;
  BoosterType _type = BoosterType::None;
};

}  // namespace sv
