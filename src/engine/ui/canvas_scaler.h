#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Beside a top canvas: says how many screen pixels one design pixel is. Without one, they are the same.
///
/// Unless `match` is given, the whole design size always fits, and the canvas grows along the other axis: it is
/// 1300x975 at 4:3 and 1400x600 at 21:9.
class CanvasScaler : public Component {
 public:
  void Describe(Fields& fields) override;

  float ScaleFor(Vec2 screenSize) const;
  /// From 0, where the canvas keeps the design width, to 1, where it keeps the design height. Shows with the next
  /// frame, or after `Canvas::FitToScreen`.
  void SetMatch(float match) { _match = match; }

 private:
  Vec2 _designSize{1300, 600};
  std::optional<float> _match;
};

}  // namespace sv
