/*
 * Turns a translated text into what a label shows, unescaping it and, for Arabic, mapping its
 * characters.
 */
#include "ui/localization/sv_localization.h"

#include "engine/text/rich_text.h"
#include "ui/localization/localization.h"

namespace sv {
namespace {

// Zero drops the character. Digits keep their distance from zero: '7' lies 7 above '0' and becomes
// 0x0667.
char32_t ToPlainArabic(char32_t character) {
  constexpr char32_t ARABIC_INDIC_ZERO = 0x0660;
  if (character >= '0' && character <= '9') return ARABIC_INDIC_ZERO + (character - '0');
  const bool isVowelMark = (character >= 0x064B && character <= 0x0652) || character == 0x0670;
  return isVowelMark ? 0 : character;
}

}  // namespace

std::string SVLocalization::GetTranslation(std::string_view identifier) {
  // Variables are already filled in here, so digits in their values are mapped too.
  std::string text = Localization::Unescape(Localization::GetTranslation(identifier));
  return Localization::language().isArabic() ? RichText::MapCharacters(text, ToPlainArabic) : text;
}

void SVLocalization::SetLanguage(std::string_view languageName) { Localization::SetLanguage(languageName); }

}  // namespace sv
