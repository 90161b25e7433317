#pragma once

#include <memory>

#include "ui/buttons/base_button.h"

namespace sv {

class StringVariable;

/// Opens a web address in the player's browser.
class OpenURLButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  std::shared_ptr<StringVariable> url;
};

}  // namespace sv
