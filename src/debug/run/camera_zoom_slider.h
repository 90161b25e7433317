#pragma once

#include "debug/run/debug_scale_slider.h"

namespace sv {

/// Zooms the run's camera out (above 1) or in, as the slider moves.
class CameraZoomSlider : public DebugScaleSlider {
 public:
  void Describe(Fields& fields) override;

 protected:
  float minimum() const override { return minZoomMultiplier.Value(); }
  float maximum() const override { return maxZoomMultiplier.Value(); }
  std::string_view LabelPrefix() const override { return "Camera Zoom: "; }
  void OnScaleChanged(float scale) override;

 private:
  FloatReference minZoomMultiplier = 0.5f;
  FloatReference maxZoomMultiplier = 2;
};

}  // namespace sv
