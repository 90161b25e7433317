/*
 * Holds four styles for a language and gives out the one for a `FontType`. `LocalizedFont` takes
 * the bold and spacing values from it only where their override flag is set.
 */
#include "ui/localization/fonts/font_language.h"

#include "engine/content/fields.h"
#include "engine/text/font.h"
#include "engine/text/text_material.h"

namespace sv {

SV_ASSET(FontLanguage);

void FontLanguage::FontStyle::Describe(Fields& fields) {
  fields("font", font);
  fields("fontMaterials", fontMaterials);
  fields("overrideBold", overrideBold);
  fields("isBold", isBold);
  fields("overrideCharacterSpacing", overrideCharacterSpacing);
  fields("characterSpacing", characterSpacing);
}

void FontLanguage::Describe(Fields& fields) {
  fields("languageCode", languageCode);
  fields("regularFont", regularFont);
  fields("mediumFont", mediumFont);
  fields("boldFont", boldFont);
  fields("currencyBold", currencyBold);
}

// The reference points into this asset and must not outlive it.
const FontLanguage::FontStyle& FontLanguage::StyleOf(FontType type) const {
  switch (type) {
    case FontType::Medium: return mediumFont;
    case FontType::Bold: return boldFont;
    case FontType::CurrencyBold: return currencyBold;
    // Covers `Regular` and also a value outside the enum, as a style must be returned in every
    // case.
    default: return regularFont;
  }
}

}  // namespace sv
