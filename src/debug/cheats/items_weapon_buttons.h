#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Takes the first Cargo out of the active inventory. The lock of its slot stays.
class RemoveCargoSlotButton : public BaseButton {
 public:
  void OnClick() override;
};

/// Sets every weapon that the active inventory owns back to level 1.
class ResetWeaponLevel : public BaseButton {
 public:
  void OnClick() override;
};

/// Takes the first equipped weapon that is not Cargo off the machine: one a tap.
class UnequipWeaponButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
