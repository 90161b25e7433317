#pragma once

#include <string>
#include <string_view>

namespace sv {

/// The game's text lookup.
class SVLocalization {
 public:
  /// The text of an identifier of content/Texts in the current language, ready for a label; the identifier itself when
  /// there is none. Arabic loses its vowel marks and gets Arabic-Indic digits. It stays in reading order, so it can be
  /// joined with other texts: the label shapes and reorders whatever it is given.
  static std::string GetTranslation(std::string_view identifier);
  /// A text that a screen puts together from numbers and such texts, with its digits written as those texts write
  /// them: Arabic-Indic in Arabic, unchanged in any other language. Tags keep theirs.
  static std::string LocalizeDigits(std::string text);
  static void SetLanguage(std::string_view languageName);
};

}  // namespace sv
