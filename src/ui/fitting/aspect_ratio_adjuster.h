#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Changes its element by the entry of a table that suits the aspect of the nearest `CanvasSettings`.
class AspectRatioAdjuster : public Component {
 public:
  struct AspectRatioSetting {
    float maxAspect = 0;
  };

  void Start() override { UpdateSettings(); }
  void UpdateSettings();

 protected:
  /// Null when no entry suits.
  virtual const AspectRatioSetting* ChooseSetting(float aspect) const = 0;
  /// Gets what `ChooseSetting` gave.
  virtual void SetSetting(const AspectRatioSetting& setting) = 0;
};

}  // namespace sv
