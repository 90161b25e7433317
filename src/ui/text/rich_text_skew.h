#pragma once

#include "engine/base/curve.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace sv {

struct PlacedCharacter;
class TextBlock;

/// Slants the letters of the label on its node and bends its line along a curve, a frame after each change of text.
class RichTextSkew : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTextChanged();
  Routine WarpText();
  void Warp(PlacedCharacter& character, const Rect& bounds) const;

  /// The height of the line from its left end (0) to its right (1), in tens of pixels times `curveScale`.
  Curve vertexCurve = Curve::Linear(0, 0);
  float curveScale = 1;
  /// How far a letter leans, as a percentage of its height.
  float shearAmount = 0;
  Ref<TextBlock> textComponent;
  bool isUpdating = false;
};

}  // namespace sv
