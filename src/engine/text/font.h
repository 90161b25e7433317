#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace sv {

class Typeface;

/// One font file as part of a `Font`.
struct FontFace {
  void Describe(Fields& fields);
  /// Opened on first use.
  Typeface& typeface() const;

  /// A name in the baked "fonts" folder, which tools/fonts fills.
  std::string file;
  /// Makes it look as large as the other faces.
  float scale = 1;
  /// Ems added all round each stroke.
  float weight = 0;
  /// In ems, from one baseline to the next.
  float lineHeight = 1.15f;

 private:
  mutable Typeface* opened = nullptr;
};

/// The faces that a label draws with. Each character comes from the first face that has it.
class Font : public Asset {
 public:
  /// In ems. Lines and inline sprites are centred on the capitals, whatever the script.
  static constexpr float CAPITAL_HEIGHT = 0.66f;

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  /// The first face, with its sign for a missing glyph, when none has the character.
  const FontFace& FaceFor(char32_t character) const;

 private:
  std::vector<FontFace> _faces;
};

}  // namespace sv
