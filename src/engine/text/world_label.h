#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace sv {

/// Text in the world, sorted among the sprites. Its font size and box are in design pixels, 50 to the metre, as art is.
class WorldLabel : public Renderer, public TextBlock {
 public:
  WorldLabel() : Renderer(Role::Single, SortingLayer::Effects) {}

  void Describe(Fields& fields) override;
  void Validate() override;
  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect& area) override;

  void SetColor(Color color) { _color = color; }
  float alpha() const { return _color.a; }

 private:
  Rect textBox() const override { return Rect::FromCenter(Vec2(0), _size); }
  Affine textFrame() const override;
  Vec2 ScreenToText(Vec2 screenPoint) const override;

  Color _color;
  /// The box, centred on the node. Without one the text is neither wrapped nor shrunk.
  Vec2 _size{0};
};

}  // namespace sv
