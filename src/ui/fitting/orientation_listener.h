#pragma once

#include "engine/device/display.h"
#include "engine/scene/component.h"

namespace sv {

/// Notices that the screen has turned, also while the game is paused, and renews the safe areas below it.
class OrientationListener : public Component {
 public:
  static Event<ScreenOrientation>& eventOrientationChanged();

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  void Check();

  float _checkInterval = 0.5f;
  ScreenOrientation _orientation = ScreenOrientation::Unknown;
  float _checkTimeLeft = 0;
};

}  // namespace sv
