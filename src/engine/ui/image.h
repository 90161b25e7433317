#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sprite_shapes.h"
#include "engine/ui/graphic.h"

namespace sv {

class ImageMaterial;

enum class ImageMode {
  /// Covers the rectangle. A sprite with borders is nine-sliced.
  Stretch,
  /// As large as fits inside, keeping its shape.
  Fit,
  /// As small as covers the rectangle, keeping its shape; the rest sticks out.
  Cover,
  Tile,
  /// Nine-sliced over the left share `fillAmount` of the rectangle, so that both its ends stay round.
  Bar,
};

/// Shows a sprite, or without one a plain rectangle of its colour.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list, const Paint& paint) override;
  Vec2 PreferredSize(float maxWidth) override;

  const Sprite& sprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { _sprite = sprite; }
  /// Shown in place of the sprite, for pixels made at run time such as a video's. Null goes back to the sprite.
  void SetTexture(std::shared_ptr<const Texture> pixels) { texture = std::move(pixels); }
  /// Null draws the sprite as it is.
  void SetMaterial(std::shared_ptr<const ImageMaterial> material) { _material = std::move(material); }
  const std::shared_ptr<const ImageMaterial>& material() const { return _material; }

  /// The share that shows, 0 to 1, growing in the direction `fill`.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

  /// The size of the sprite or texture, in design pixels.
  Vec2 nativeSize() const;
  void SetNativeSize() { rectTransform().SetSize(nativeSize()); }

 private:
  Rect PaintedArea() const;
  void DrawKeptSlices(DrawList& list, const Affine& frame, const Rect& area, const Paint& paint);

  Sprite _sprite;
  ImageMode _mode = ImageMode::Stretch;
  FillDirection _fill = FillDirection::Right;
  float _fillAmount = 1;
  /// Scales borders and tiles.
  float _pixelSize = 1;
  bool _additive = false;
  std::shared_ptr<const Texture> texture;
  std::shared_ptr<const ImageMaterial> _material;

  /// What the cells of a sliced picture were put on the screen for.
  struct Slicing {
    Affine frame;
    Affine view;
    Rect area;
    float pixelSize;
  };
  std::vector<DrawList::ScreenQuad> sliceQuads;
  std::vector<Rect> sliceUvs;
  std::optional<Slicing> slicesFor;
  Sprite slicedSprite;
};

}  // namespace sv
