#include "engine/text/text_painter.h"

#include "engine/base/global.h"
#include "engine/render/sprite_shapes.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_material.h"
#include "engine/text/text_settings.h"

namespace sv {
namespace {

/// All in ems.
constexpr float BOLD_WEIGHT = 0.016f;
/// Room round a glyph for its soft edge.
constexpr float FRINGE = 0.08f;
/// The last of the field is kept for that edge.
constexpr float MAX_GROWTH = GlyphAtlas::SPREAD * 0.85f;

Color Greyed(Color color, float amount) {
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return Lerp(color, {brightness, brightness, brightness, color.a}, amount);
}

/// Maps a rectangle onto a character's corners.
Affine FrameOf(const PlacedCharacter& character, const Rect& rect) {
  const Vec2 corner = character.corners[PlacedCharacter::BottomLeft];
  Affine frame{(character.corners[PlacedCharacter::BottomRight] - corner) / rect.width(),
               (character.corners[PlacedCharacter::TopLeft] - corner) / rect.height()};
  frame.origin = corner - frame.Vector(rect.min);
  return frame;
}

}  // namespace

void TextPainter::Draw(std::span<const PlacedCharacter> characters, const TextMaterial& material, Color color,
                       float greyscale) const {
  if (color.a <= 0) return;
  // The ink lies several layers deep under a letter, and would darken a fading text unless it faded sooner.
  const Color ink = material.ink.WithAlpha(material.ink.a * color.a * color.a);
  for (const PlacedCharacter& character : characters) {
    if (material.shadow != Vec2(0)) DrawGlyph(character, ink, material.outline, material.shadow);
    if (material.outline > 0) DrawGlyph(character, ink, material.outline, Vec2(0));
  }
  for (const PlacedCharacter& character : characters) {
    const StyledCharacter& style = text.source().characters[text.glyphs()[character.glyph].character];
    const Color fill = style.color ? style.color->WithAlpha(style.color->a * color.a) : color;
    if (style.sprite >= 0) {
      DrawSprite(character, style.sprite, {.tint = fill, .greyscale = greyscale});
    } else {
      DrawGlyph(character, Greyed(fill, greyscale), 0, Vec2(0));
    }
  }
}

void TextPainter::DrawGlyph(const PlacedCharacter& character, Color color, float growth, Vec2 shift) const {
  const ShapedText::Glyph& glyph = text.glyphs()[character.glyph];
  if (!glyph.face) return;
  const GlyphAtlas::Picture& picture = Global<GlyphAtlas>().Find(glyph.face->typeface(), glyph.id);
  if (!picture.texture) return;

  // From here on lengths are in the ems of the glyph's own face.
  const bool isEmboldened = isBold || text.source().characters[glyph.character].isBold;
  growth = std::min(growth / glyph.face->scale + glyph.face->weight + (isEmboldened ? BOLD_WEIGHT : 0), MAX_GROWTH);
  const Rect ink{glyph.bounds.min / glyph.scale, glyph.bounds.max / glyph.scale};
  const Rect quad = ink.Expanded(std::min(growth + FRINGE, GlyphAtlas::SPREAD));
  shift /= glyph.face->scale;
  list.AddQuad(*picture.texture, frame * FrameOf(character, ink), {quad.min + shift, quad.max + shift},
               {picture.uvOrigin + quad.min * picture.uvPerEm, picture.uvOrigin + quad.max * picture.uvPerEm},
               {.tint = color, .outline = color.WithAlpha(1), .outlineWidth = growth / GlyphAtlas::SPREAD / 2});
}

void TextPainter::DrawSprite(const PlacedCharacter& character, int index, const Paint& paint) const {
  const std::vector<Sprite>& sprites = TextSettings::Get().sprites;
  if (index >= std::ssize(sprites)) return;
  const Vec2 size = sprites[index].size();
  const Rect square = Rect::FromCenter(Vec2(0), Vec2(std::max(size.x, size.y)));
  DrawStretched(list, sprites[index], frame * FrameOf(character, square), Rect::FromCenter(Vec2(0), size), paint);
}

}  // namespace sv
