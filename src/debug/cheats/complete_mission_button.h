#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Achieves the first open mission of the day, or with `daily` off of the chains; one a tap. Its reward waits to be
/// claimed as usual.
class CompleteMissionButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  bool daily = true;
};

}  // namespace sv
