#pragma once

namespace sv {

/// After `Linear`, each family comes as In, Out and InOut, in that order.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Exactly 0 up to t = 0 and exactly 1 from t = 1. In between, the back and elastic eases leave that range.
float ApplyEase(Ease ease, float t);

}  // namespace sv
