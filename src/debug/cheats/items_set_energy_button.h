#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class TextField;

/// Brings the main or the event pool of energy to the typed amount, with the placement "debug". A target below 0 is
/// refused, and so is the event pool while there is none.
class SetEnergyButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  bool isMainEnergy = true;

 private:
  Ref<TextField> inputField;
};

}  // namespace sv
