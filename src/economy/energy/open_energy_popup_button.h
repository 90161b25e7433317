#pragma once

#include <string>

#include "ui/buttons/base_button.h"

namespace sv {

/// Opens the energy offer with a title and a choice of offers of its own.
class OpenEnergyPopupButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  std::string titleLocalizationKey;
  std::string titleRawString;
  bool showAd = true;
  bool showGems = true;
};

}  // namespace sv
