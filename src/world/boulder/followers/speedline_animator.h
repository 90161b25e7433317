#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace sv {

class LineRenderer;

/// Makes a line rush and flicker, in a loop of one second. Its sprite must tile.
class SpeedlineAnimator : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  /// Repeats of the sprite a frame, and along the line.
  Curve _offsetSpeedCurve;
  Curve _tilingCurve;
  float _speedMultiplier = 1;
  /// Shares of the authored widths, drawn anew in each frame.
  Vec2 _startWidthPulseRange{1, 0.7f};
  Vec2 _endWidthPulseRange{0.5f, 0.3f};
  Ref<LineRenderer> _lineRenderer;

  float _curPlaybackPosition = 0;
  float _lineStartWidth = 0;
  float _lineEndWidth = 0;
  RandomStream flicker;
};

}  // namespace sv
