#pragma once

#include "engine/base/color.h"
#include "ui/buttons/base_button.h"

namespace sv {

class Image;
class Label;
class ParticleSystem;

/// A chain row's claim button. It presses as any button does; the row fills in what it shows.
class ContinuousRewardButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;

  Ref<Image> container;
  Ref<Label> text;
  Ref<ParticleSystem> particles;
  Color inactiveColor, activeColor;
  Ref<Node> goldPilotPreview;
  Ref<Image> weaponPreview;
};

}  // namespace sv
