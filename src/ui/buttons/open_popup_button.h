#pragma once

#include "ui/buttons/base_button.h"
#include "ui/popups/popup_type.h"

namespace sv {

/// Opens a popup that is an `ISimplePopup`.
class OpenPopupButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  PopupType type = PopupType::None;
};

}  // namespace sv
