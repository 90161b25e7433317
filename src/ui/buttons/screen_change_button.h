#pragma once

#include "ui/buttons/base_button.h"
#include "ui/screens/screen_type.h"

namespace sv {

/// Switches to a main screen.
class ScreenChangeButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 protected:
  ScreenType _screen = ScreenType::SagaMap;
};

}  // namespace sv
