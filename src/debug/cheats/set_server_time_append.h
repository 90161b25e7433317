#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class TextField;

/// Sets the seconds that the game adds to the server's time, then quits on the next frame, so that the next launch
/// reckons with them. Its field shows the offset in force.
class SetServerTimeAppend : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnClick() override;

  Ref<TextField> inputField;
};

}  // namespace sv
