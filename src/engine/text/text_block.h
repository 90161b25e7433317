#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/affine.h"
#include "engine/base/event.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace sv {

class Fields;
class TextSettings;

/// What a `Label` on a canvas and a `WorldLabel` have in common: a rich text (see `RichText`) and how it is set.
/// Texts are given in reading order, in any script. The work is done when it is first needed and kept until something
/// changes, so setting the same text every frame costs nothing.
class TextBlock {
 public:
  virtual ~TextBlock() = default;

  const std::string& text() const { return wanted.text; }
  void SetText(std::string_view text) { wanted.text = text; }
  /// The text without its tags.
  std::string visibleText() const;

  const Font& font() const;
  /// Null is the default of `TextSettings`, as for the material.
  void SetFont(std::shared_ptr<Font> font) { wanted.font = std::move(font); }
  const TextMaterial& material() const;
  void SetMaterial(std::shared_ptr<TextMaterial> material) { _material = std::move(material); }
  bool isBold() const { return _bold; }
  void SetBold(bool isBold) { _bold = isBold; }

  /// Before any shrinking.
  float fontSize() const { return options.fontSize; }
  void SetFontSize(float size) { options.fontSize = size; }
  TextAlign align() const { return options.align; }
  void SetAlign(TextAlign align) { options.align = align; }
  float characterSpacing() const { return wanted.options.characterSpacing; }
  void SetCharacterSpacing(float ems) { wanted.options.characterSpacing = ems; }
  bool isRightToLeft() const { return wanted.options.isRightToLeft; }
  /// Off, each paragraph follows its first letter.
  void SetRightToLeft(bool isRightToLeft) { wanted.options.isRightToLeft = isRightToLeft; }
  /// Switch it off for what a player typed.
  void SetRichText(bool readsTags) { wanted.options.readsTags = readsTags; }

  /// The room that the text takes at its full size when lines may be `maxWidth` long.
  Vec2 Measure(float maxWidth = UNLIMITED);
  /// Up to date, in the coordinates of `textFrame`. Changes to its characters' corners last until the next
  /// `layoutChanged`.
  TextLayout& layout();
  /// Lays the text out afresh, undoing such changes.
  TextLayout& RebuildLayout();
  bool overflows() { return layout().overflows(); }

  /// The ids of the text's links, in order.
  const std::vector<std::string>& links() { return shapedText().source().links; }
  /// The index into `links` of the one at a pixel (from the bottom left of the screen), or -1.
  int LinkAt(Vec2 screenPoint);

  /// Raised when the characters have been placed anew: after a change of text, style or box.
  Event<> layoutChanged;

 protected:
  void DescribeText(Fields& fields);
  /// Refuses a shrink share outside (0, 1]: it is a share of `fontSize`, not a size.
  void ValidateText() const;
  void DrawText(DrawList& list, const Paint& paint);

  /// The box that the text is set in, and the frame that takes it into the world.
  virtual Rect textBox() const = 0;
  virtual Affine textFrame() const = 0;
  virtual Vec2 ScreenToText(Vec2 screenPoint) const = 0;

 private:
  struct Source {
    std::string text;
    std::shared_ptr<Font> font;
    ShapingOptions options;

    bool operator==(const Source&) const = default;
  };

  struct Measurement {
    LayoutOptions options;
    float maxWidth;
    Vec2 size;
  };

  const ShapedText& shapedText();
  /// Looked up once, as labels ask for it every frame.
  const TextSettings& settings() const;

  Source wanted;
  LayoutOptions options;
  std::shared_ptr<TextMaterial> _material;
  /// Its own inline sprites, in place of the shared ones.
  std::vector<Sprite> _sprites;
  bool _bold = false;

  // Each result with what it was made from. Comparing these also catches fields written by content or an animation.
  ShapedText shaped;
  Source shapedSource;
  /// A fitter asks twice a frame: without a limit, then for the width it chose.
  std::array<std::optional<Measurement>, 2> measurements;
  TextLayout arranged;
  std::optional<std::pair<LayoutOptions, Rect>> arrangedFor;
  uint32_t arrangement = 0;

  /// Everything but the characters' corners that the drawn quads were made from.
  struct Look {
    uint32_t arrangement;
    const TextMaterial* material;
    Color ink;
    float outline;
    Vec2 shadow;
    Color color;
    float greyscale;
    bool isBold;

    bool operator==(const Look&) const = default;
  };

  mutable const TextSettings* defaults = nullptr;

  std::vector<TextPainter::Piece> pieces;
  std::optional<Look> piecesLook;
  std::vector<PlacedCharacter> piecesCharacters;
  /// Around all the pieces, in the text's frame; none while an inline sprite is among them.
  std::optional<Rect> piecesBounds;
  /// The pieces' quads on the screen with their uvs, and the frame and view that they were worked out for.
  std::vector<DrawList::ScreenQuad> screenQuads;
  std::vector<Rect> screenUvs;
  std::optional<std::pair<Affine, Affine>> screenQuadsFor;
};

}  // namespace sv
