#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace sv {

class Font;
class TextMaterial;

/// The fonts of one language, at "Fonts/" and its code.
class FontLanguage : public Asset {
 public:
  enum class FontType { Regular = 1, Medium, Bold, CurrencyBold };

  struct FontStyle {
    void Describe(Fields& fields);

    std::shared_ptr<Font> font;
    /// Each is named after the font, one separating character and its variant.
    std::vector<std::shared_ptr<TextMaterial>> fontMaterials;
    bool overrideBold = false;
    bool isBold = false;
    bool overrideCharacterSpacing = false;
    float characterSpacing = 0;
  };

  void Describe(Fields& fields) override;
  const FontStyle& StyleOf(FontType type) const;

  std::string languageCode;
  FontStyle regularFont;
  FontStyle mediumFont;
  FontStyle boldFont;
  FontStyle currencyBold;
};

}  // namespace sv
