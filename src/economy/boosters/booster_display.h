#pragma once

#include "economy/booster_type.h"
#include "ui/buttons/base_button.h"

namespace sv {

class Label;

/// A hub button with the count of one stored booster; a tap offers one more for gems.
class BoosterDisplay : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { UpdateDisplay(); }
  void OnClick() override;

  void UpdateDisplay();

 private:
  BoosterType type = BoosterType::DamageDoubler;
  Ref<Label> text;
};

}  // namespace sv
