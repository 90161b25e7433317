#pragma once

#include <string>

#include "ui/buttons/base_button.h"

namespace sv {

class Label;

/// A debug control whose label shows the state that it switches. The label is written whenever the control is
/// enabled, and again after each tap.
class LabelledDebugButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnClick() override;

  void UpdateLabel();

 protected:
  /// What the tap does, after the base click.
  virtual void Act() = 0;
  virtual std::string LabelText() const = 0;

 private:
  Ref<Label> text;
};

}  // namespace sv
