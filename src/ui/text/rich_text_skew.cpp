/*
 * Bends a label along a curve by moving the corners of its laid-out characters. Enabling the
 * component or a change of layout starts `WarpText`, which waits a frame, rebuilds the layout and
 * then warps its characters one by one.
 */
#include "ui/text/rich_text_skew.h"

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/wait.h"
#include "engine/text/text_block.h"

namespace sv {

SV_COMPONENT(RichTextSkew);

void RichTextSkew::Describe(Fields& fields) {
  fields("vertexCurve", vertexCurve);
  fields("curveScale", curveScale);
  fields("shearAmount", shearAmount);
}

void RichTextSkew::OnCreate() { textComponent = node().RequireComponent<TextBlock>(); }

void RichTextSkew::OnEnable() {
  textComponent->layoutChanged.Subscribe(this, &RichTextSkew::OnTextChanged);
  // The label may have been laid out while this was off, or have lost a warp that was still to come.
  OnTextChanged();
}

void RichTextSkew::OnDisable() {
  if (textComponent) textComponent->layoutChanged.Unsubscribe(this);
}

void RichTextSkew::OnTextChanged() {
  // A change reported while `WarpText` rebuilds the layout must not start another warp, or
  // rebuilding and warping could keep each other going.
  if (!isUpdating) StartRoutine(WarpText());
}

Routine RichTextSkew::WarpText() {
  co_await NextFrame();
  isUpdating = true;
  TextLayout& layout = textComponent->RebuildLayout();
  for (PlacedCharacter& character : layout.characters()) Warp(character, layout.bounds());
  isUpdating = false;
}

void RichTextSkew::Warp(PlacedCharacter& character, const Rect& bounds) const {
  constexpr float STEP = 0.0001f;
  auto& corners = character.corners;
  const Vec2 middle((corners[PlacedCharacter::BottomLeft].x + corners[PlacedCharacter::TopRight].x) / 2,
                    character.baseline);
  // 0 at the left edge of the text and 1 at the right, whatever its width.
  const float along = InverseLerp(bounds.min.x, bounds.max.x, middle.x);
  const float height = vertexCurve.Evaluate(along) * curveScale * 10;
  const float nextHeight = vertexCurve.Evaluate(along + STEP) * curveScale * 10;
  // The slope of the curve, from two points a tiny step apart. With a width of 100, a scale of 1
  // and a curve rising evenly from 0 to 1, that is 0.001 up over 0.01 across, about 5.7 degrees.
  const float angle = AngleOf({STEP * bounds.width(), nextHeight - height});

  for (Vec2& corner : corners) {
    Vec2 offset = corner - middle;
    // Slants before the rotation, so the slant follows the character's own baseline. With a shear
    // of 20, a corner at offset 10 moves by 2, and one on the baseline stays.
    offset.x += offset.y * shearAmount * 0.01f;
    corner = middle + Vec2(0, height) + Rotated(offset, angle);
  }
}

}  // namespace sv
