#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace sv {

class BoulderMotor;
class Image;
class Label;
class MovableParentMask;

/// The fuel gauge, with the refuels that are left. It blinks once all is spent, and hides during the tutorial.
class FuelDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  void ShowRefuels();
  void Blink();

  Ref<Image> bg;
  Ref<Image> fillImage;
  Ref<MovableParentMask> fill;
  Color idleColor;
  Color acceleratingColor;
  Color bgColor;
  Color emptyFuelColor;
  Ref<Node> dronesContainer;
  Ref<Label> dronesText;

  Ref<BoulderMotor> _motor;
  /// The count that shows.
  int _numRefuels = -1;
  float blinkSeconds = 0;
};

}  // namespace sv
