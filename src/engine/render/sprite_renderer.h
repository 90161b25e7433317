#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite_shapes.h"

namespace sv {

/// Shows a sprite in the world with its pivot on the node. Without a sprite it shows nothing.
class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  void OnFieldsChanged() override { BoundsChanged(); }
  bool MayShowIn(const Rect& area) override { return _sprite && bounds().Overlaps(area); }
  std::optional<Rect> WorldBounds() override { return _sprite ? bounds() : Rect::Nothing(); }

  const Sprite& sprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    BoundsChanged();
  }
  Color color() const { return _paint.tint; }
  void SetColor(Color color) { _paint.tint = color; }
  void SetAlpha(float alpha) { _paint.tint.a = Clamp01(alpha); }
  /// Covers the picture with a colour, as strongly as that colour's alpha. `Color::Clear()` ends it.
  void SetFlash(Color flash) { _paint.flash = flash; }
  Color flash() const { return _paint.flash; }
  /// In metres. A sprite with borders is sliced to it, a `tiled` one repeated, and any other stretched.
  void SetSize(Vec2 size) {
    _size = size;
    BoundsChanged();
  }
  Vec2 size() const { return _size ? *_size : _sprite.bounds().size(); }
  /// The share that is shown, 0 to 1.
  void SetFillAmount(float amount) { _fillAmount = amount; }

  /// The upright world rectangle around the picture.
  Rect bounds() const;

 private:
  /// What `bounds` was last worked out from, for the many renderers whose node has not moved since.
  struct KnownBounds {
    uint32_t revision = 0;
    /// A sprite's measures never change, so the same sprite and size give the same rectangle.
    Sprite sprite;
    std::optional<Vec2> size;
    bool isFlipped = false;
    Rect bounds;
    /// `LocalRect` for that sprite and size.
    std::optional<Rect> local;
  };

  Affine Frame() const;
  Rect LocalRect() const;

  Sprite _sprite;
  Paint _paint;
  std::optional<Vec2> _size;
  bool _flipX = false;
  bool _tiled = false;
  FillDirection _fill = FillDirection::Right;
  float _fillAmount = 1;
  mutable KnownBounds known;
};

}  // namespace sv
