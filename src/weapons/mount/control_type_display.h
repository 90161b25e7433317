#pragma once

#include "engine/scene/component.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class Label;

/// Says how a weapon is set off: a word, and an arrow for a swipe.
class ControlTypeDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetDisplay(LaunchType type);

 private:
  Ref<Label> text;
  Ref<Node> rightArrow;
  Ref<Node> downArrow;
};

}  // namespace sv
