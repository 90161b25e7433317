#pragma once

#include "engine/scene/component.h"

namespace sv {

class Label;

/// Beside a button: a number of taps since the button was last enabled writes the settings text into a label, and
/// every tap after that writes it again.
class DebugSettingsButton : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;

  int clicksLeft() const { return numClicksLeft; }

 private:
  void OnClick();

  int numClicksToChange = 5;
  Ref<Label> targetText;
  int numClicksLeft = 0;
};

}  // namespace sv
