#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Draws the eye to one part of a screen by locking and dimming the others.
class BoulderOverlay : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The colours to go back to are those from before the first `Show`.
  void Show(bool setOnTop);
  void Hide();

  Ref<RectTransform> copySizeTransform;
  Vec2 copySizeOffset{0};
  std::vector<Ref<CanvasGroup>> groupsToDisable;
  /// Their own graphics keep their colours; those of their children do not.
  std::vector<Ref<Node>> objectsToIgnore;
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};

 private:
  void Dim(Graphic& graphic);

  std::vector<std::pair<Ref<Graphic>, Color>> savedColors;
};

}  // namespace sv
