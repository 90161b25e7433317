#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace sv {

/// Text on a canvas, set in its node's rectangle. Unless told otherwise it is white, heavy and outlined, centred,
/// wrapped and shrunk to fit, and lets fingers through.
class Label : public Graphic, public TextBlock {
 public:
  Label() { _blocksPointer = false; }

  void Describe(Fields& fields) override;
  void Validate() override;
  void Draw(DrawList& list, const Paint& paint) override { DrawText(list, paint); }
  Vec2 PreferredSize(float maxWidth) override { return Measure(maxWidth); }

 private:
  Rect textBox() const override { return rectTransform().rect(); }
  Affine textFrame() const override { return transform().matrix(); }
  Vec2 ScreenToText(Vec2 screenPoint) const override { return rectTransform().ScreenToLocal(screenPoint); }
};

}  // namespace sv
