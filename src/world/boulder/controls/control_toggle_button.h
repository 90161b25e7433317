#pragma once

#include "engine/base/color.h"
#include "ui/buttons/base_button.h"

namespace sv {

/// One offset choice of the controls popup, across or up: green while chosen.
class ControlToggleButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  /// Saves its choice through the popup above it.
  void OnClick() override;
  void SetChosen(bool isChosen);

  bool isHorizontal = true;
  int index = 0;

 private:
  Color _activeColor = Color::White();
  Color _inactiveColor = Color::White();
};

}  // namespace sv
