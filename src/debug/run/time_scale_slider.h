#pragma once

#include "debug/run/debug_scale_slider.h"

namespace sv {

/// Picks the game's speed. The choice waits until the slider is switched off with the panel, so that the panel can
/// be worked at normal speed; it is dropped if time stands still then (a pause) or the scene is going.
class TimeScaleSlider : public DebugScaleSlider {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

  /// What closing the panel applies: 1 until the slider moves.
  float pendingScale() const { return _pendingScale; }

 protected:
  float minimum() const override { return minTimeScale.Value(); }
  float maximum() const override { return maxTimeScale.Value(); }
  std::string_view LabelPrefix() const override { return "Time Scale: "; }
  void OnScaleChanged(float scale) override { _pendingScale = scale; }

 private:
  FloatReference minTimeScale = 0.1f;
  FloatReference maxTimeScale = 3;
  float _pendingScale = 1;
};

}  // namespace sv
