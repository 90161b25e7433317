#include "engine/base/curve.h"

namespace sv {
namespace {

/// The first key at or after `time`, which must lie inside the keys' range.
template <class Key>
size_t KeyAfter(const std::vector<Key>& keys, float time) {
  size_t index = 1;
  while (keys[index].time < time) ++index;
  return index;
}

/// Level at both ends and at every peak, so the curve never overshoots a turning point.
float SlopeAt(const std::vector<Curve::Key>& keys, size_t index) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const Curve::Key &before = keys[index - 1], &key = keys[index], &after = keys[index + 1];
  if ((key.value - before.value) * (after.value - key.value) <= 0) return 0;
  return (after.value - before.value) / (after.time - before.time);
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const size_t next = KeyAfter(keys, time);
  const Key &from = keys[next - 1], &to = keys[next];
  const float t = InverseLerp(from.time, to.time, time);
  if (!isSmooth) return Lerp(from.value, to.value, t);
  const float bend = t * (1 - t) * ((1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next));
  return SmoothStep(from.value, to.value, t) + bend * (to.time - from.time);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  if (!(time > keys.front().time)) return keys.front().color;
  if (time >= keys.back().time) return keys.back().color;
  const size_t next = KeyAfter(keys, time);
  const Key &from = keys[next - 1], &to = keys[next];
  return isStepped ? to.color : Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace sv
