/*
 * Computes eased progress from the "in" curve of each family; the other two forms are mirrored or
 * halved from it.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace sv {
namespace {

// `x` runs down from 2.75 as `t` rises, so the smallest arc comes first. Neighbouring arcs meet at
// 0.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float base) { return 1 - (x - middle) * (x - middle) - base; };
  return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3); },
    Bounce,
};

}  // namespace

float ApplyEase(Ease ease, float t) {
  // The ends are returned outright, as a curve may miss them: the expo one gives 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // `InOutCubic` is 9, so the index is 8: family 2, form 2. At t = 0.25 that gives 0.125 / 2 =
  // 0.0625.
  const int index = static_cast<int>(ease) - 1;
  const auto in = EASE_IN[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace sv
