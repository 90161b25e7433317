#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

/// Beside a `Clip`: empties a bar by sliding the clip to the left, while its children stay where they are on screen.
class MovableParentMask : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { SetFillAmount(_fillAmount); }

  float fillAmount() const { return _fillAmount; }
  /// Clamped to 0..1. The first call notes where the clip and its children rest.
  void SetFillAmount(float amount);

 private:
  struct Rest {
    Vec2 position;
    float width;
    std::vector<std::pair<Ref<Node>, Vec2>> children;
  };

  void NoteRest();

  float _fillAmount = 1;
  std::optional<Rest> rest;
};

}  // namespace sv
