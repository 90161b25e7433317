#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Steps the scene's resolution probe one increment finer (`scaleUpRes`) or coarser.
class ScaleResolutionButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  bool scaleUpRes = false;
};

}  // namespace sv
