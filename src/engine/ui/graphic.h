#pragma once

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace sv {

class DrawList;
struct Paint;

/// What a node of a canvas shows. Parents are painted before their children, and siblings in order. One to a node.
class Graphic : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override { rectTransform().parts.graphic = this; }
  void OnDisable() override { rectTransform().parts.graphic = nullptr; }

  /// Adds its shapes, in the node's own space. `paint` holds `color` already, and what the nodes above add to it.
  virtual void Draw(DrawList& list, const Paint& paint) = 0;
  /// The size that a `SizeFitter` gives it, when it may be `maxWidth` wide (`UNLIMITED` while its width is sought).
  virtual Vec2 PreferredSize(float maxWidth) = 0;

  const Color& color() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }
  /// From 0, full colour, to 1.
  float greyscale() const { return _greyscale; }

  /// Whether a finger on its rectangle hits it rather than what lies behind, however transparent it is.
  bool blocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
  /// Its rectangle, widened by `hitMargin` so that something small is still easy to hit.
  Rect hitArea() const { return rectTransform().rect().Expanded(_hitMargin); }

 protected:
  Color _color;
  float _greyscale = 0;
  bool _blocksPointer = true;
  float _hitMargin = 0;
};

}  // namespace sv
