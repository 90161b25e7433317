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
  static void SetLanguage(std::string_view languageName);
};

}  // namespace sv
