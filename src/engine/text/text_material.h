#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"

namespace sv {

/// The ink round a label's letters. Lengths are in ems, so they follow the font size.
/// It is named after its font and its variant: "Heavy_Outline".
class TextMaterial : public Asset {
 public:
  void Describe(Fields& fields) override;

  Color ink = Color::Black();
  /// Up to about 0.16.
  float outline = 0;
  /// Where a second copy of the ink is drawn; zero for none.
  Vec2 shadow{0};
};

}  // namespace sv
