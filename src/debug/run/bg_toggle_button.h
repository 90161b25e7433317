#pragma once

#include <string>
#include <vector>

#include "ui/buttons/base_button.h"

namespace sv {

class Label;

/// Switches a group of scene objects, such as the backgrounds, off and on together. They all follow the first: a tap
/// sets each to the opposite of what the first one is, and the label says `prefix` and "ON" or "OFF" by the first.
class BGToggleButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnClick() override;

 private:
  void UpdateLabel();

  Ref<Label> text;
  std::string prefix;
  std::vector<Ref<Node>> targets;
};

}  // namespace sv
