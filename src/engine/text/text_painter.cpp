/*
 * Turns placed characters into textured quads in stages. Build makes the pieces in the text's own
 * frame, with AddGlyph working out the quad and uv of a glyph and FindRuns counting the neighbours
 * that can be drawn together. ScreenQuads then takes the pieces through a frame and the list's
 * view, and Draw hands the result to the list. Pieces, quads and uvs are matched by index, so the
 * last two must be made again after Build.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <optional>

#include "engine/base/global.h"
#include "engine/base/same_bits.h"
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

// The weights add up to 1, so a grey stays as it is. Pure red has a brightness of 0.299, and an
// amount of 0.5 turns it into about (0.65, 0.15, 0.15) with its alpha kept.
Color Greyed(Color color, float amount) {
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return Lerp(color, {brightness, brightness, brightness, color.a}, amount);
}

/// Maps a rectangle onto a character's corners.
Affine FrameOf(const PlacedCharacter& character, const Rect& rect) {
  // Three corners fix the frame and TopRight is not read, so the result is a parallelogram. For a
  // rectangle 2 wide whose bottom corners lie at x 10 and 30, one unit across becomes 10.
  const Vec2 corner = character.corners[PlacedCharacter::BottomLeft];
  Affine frame{(character.corners[PlacedCharacter::BottomRight] - corner) / rect.width(),
               (character.corners[PlacedCharacter::TopLeft] - corner) / rect.height()};
  frame.origin = corner - frame.Vector(rect.min);
  return frame;
}

// Draw passes the paint of a run's first piece for the whole run, so a difference in paint that is
// not compared here would be lost on the followers.
bool HasSamePaint(const Paint& a, const Paint& b) {
  return HasSameBits(a.tint, b.tint) && HasSameBits(a.flash, b.flash) && HasSameBits(a.greyscale, b.greyscale) &&
         a.isAdditive == b.isAdditive && HasSameBits(a.outline, b.outline) &&
         HasSameBits(a.outlineWidth, b.outlineWidth);
}

/// Counts the followers of each glyph: those after it with its texture and paint.
void FindRuns(std::vector<TextPainter::Piece>& pieces) {
  // Going backwards, the count of the next piece is already final: three alike get 2, 1 and 0. An
  // inline sprite has no texture and so ends a run.
  for (size_t i = pieces.size(); i-- > 1;) {
    const TextPainter::Piece &piece = pieces[i - 1], &next = pieces[i];
    if (piece.texture && piece.texture == next.texture && HasSamePaint(piece.paint, next.paint)) {
      pieces[i - 1].followers = next.followers + 1;
    }
  }
}

}  // namespace

void TextPainter::Build(std::span<const PlacedCharacter> characters, const TextMaterial& material, Color color,
                        float greyscale, std::vector<Piece>& pieces) const {
  pieces.clear();
  if (color.a <= 0) return;
  // The ink lies several layers deep under a letter, and would darken a fading text unless it faded sooner.
  const Color ink = material.ink.WithAlpha(material.ink.a * color.a * color.a);
  // A glyph with both a shadow and an outline gets two ink pieces, the shadow below. At a label
  // alpha of 0.5 the ink keeps a quarter of its own alpha.
  for (const PlacedCharacter& character : characters) {
    if (material.shadow != Vec2(0)) AddGlyph(character, ink, material.outline, material.shadow, pieces);
    if (material.outline > 0) AddGlyph(character, ink, material.outline, Vec2(0), pieces);
  }
  for (size_t i = 0; i < characters.size(); ++i) {
    const PlacedCharacter& character = characters[i];
    const StyledCharacter& style = text.source().characters[text.glyphs()[character.glyph].character];
    // A colour from the text's own styling replaces the label's but still fades with it: 0.5 under
    // a label at 0.5 gives 0.25.
    const Color fill = style.color ? style.color->WithAlpha(style.color->a * color.a) : color;
    if (style.sprite >= 0) {
      pieces.push_back(
          {.paint = {.tint = fill, .greyscale = greyscale}, .character = static_cast<int>(i), .sprite = style.sprite});
    } else {
      AddGlyph(character, Greyed(fill, greyscale), 0, Vec2(0), pieces);
    }
  }
  FindRuns(pieces);
}

void TextPainter::AddGlyph(const PlacedCharacter& character, Color color, float growth, Vec2 shift,
                           std::vector<Piece>& pieces) const {
  const ShapedText::Glyph& glyph = text.glyphs()[character.glyph];
  if (!glyph.face) return;
  const GlyphAtlas::Picture& picture = Global<GlyphAtlas>().Find(glyph.face->typeface(), glyph.id);
  if (!picture.texture) return;

  // From here on lengths are in the ems of the glyph's own face.
  const bool isEmboldened = isBold || text.source().characters[glyph.character].isBold;
  // Dividing by the face's scale turns ems of the text into ems of the face: an outline of 0.1 on
  // a face at scale 0.5 is 0.2 here. Weight and boldness are added to ink and letter alike, so
  // below the cap an outline stays as wide round a bold letter.
  growth = std::min(growth / glyph.face->scale + glyph.face->weight + (isEmboldened ? BOLD_WEIGHT : 0), MAX_GROWTH);
  const Rect ink{glyph.bounds.min / glyph.scale, glyph.bounds.max / glyph.scale};
  const Rect quad = ink.Expanded(std::min(growth + FRINGE, GlyphAtlas::SPREAD));
  shift /= glyph.face->scale;
  // The frame is fitted to the bare ink and the larger quad goes through it too, so the soft edge
  // shears and turns with the letter. The uv leaves out the shift, so a shadow shows the same
  // picture in another place. Growth at its cap gives an outlineWidth of 0.85 / 2 = 0.425.
  pieces.push_back(
      {.texture = picture.texture,
       .frame = FrameOf(character, ink),
       .rect = {quad.min + shift, quad.max + shift},
       .uv = {picture.uvOrigin + quad.min * picture.uvPerEm, picture.uvOrigin + quad.max * picture.uvPerEm},
       .paint = {.tint = color, .outline = color.WithAlpha(1), .outlineWidth = growth / GlyphAtlas::SPREAD / 2}});
}

void TextPainter::Draw(DrawList& list, const Affine& frame, std::span<const Piece> pieces,
                       std::span<const DrawList::ScreenQuad> quads, std::span<const Rect> uvs,
                       std::span<const PlacedCharacter> characters, std::span<const Sprite> ownSprites) {
  // Looked up at the first inline sprite, as most texts have none.
  std::optional<std::span<const Sprite>> found;
  const size_t count = std::min({pieces.size(), quads.size(), uvs.size()});
  for (size_t i = 0; i < count; ++i) {
    const Piece& piece = pieces[i];
    if (piece.texture) {
      const size_t run = std::min<size_t>(piece.followers + 1, count - i);
      list.AddQuads(*piece.texture, quads.subspan(i, run), uvs.subspan(i, run), piece.paint);
      // The loop adds the last step: a run of 3 from index 4 sets i to 6, and the next piece is 7.
      i += run - 1;
      continue;
    }
    if (!found) found = ownSprites.empty() ? TextSettings::Get().sprites : ownSprites;
    const std::span<const Sprite> sprites = *found;
    if (piece.sprite >= std::ssize(sprites) || piece.character >= std::ssize(characters)) continue;
    const Vec2 size = sprites[piece.sprite].size();
    // Fitting a square to the corners keeps the sprite's proportions: one of 40 by 20 takes the
    // full width and the middle half of the height.
    const Rect square = Rect::FromCenter(Vec2(0), Vec2(std::max(size.x, size.y)));
    DrawStretched(list, sprites[piece.sprite], frame * FrameOf(characters[piece.character], square),
                  Rect::FromCenter(Vec2(0), size), piece.paint);
  }
}

void TextPainter::ScreenQuads(const DrawList& list, const Affine& frame, std::span<const Piece> pieces,
                              std::vector<DrawList::ScreenQuad>& quads, std::vector<Rect>& uvs) {
  quads.clear();
  uvs.clear();
  for (const Piece& piece : pieces) {
    // An inline sprite gets an empty quad, so that the indices still match those of the pieces.
    quads.push_back(piece.texture ? list.ToScreen(frame * piece.frame, piece.rect) : DrawList::ScreenQuad{});
    uvs.push_back(piece.uv);
  }
}

}  // namespace sv
