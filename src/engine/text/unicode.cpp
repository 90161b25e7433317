/*
 * Reads and writes UTF-8 one character at a time and finds capitals.
 */
#include "engine/text/unicode.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace sv {

char32_t PopCharacter(std::string_view& text) {
  constexpr char32_t REPLACEMENT = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones give the length: none for ASCII, one for a stray continuation byte.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return REPLACEMENT;

  // For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is U+00E9.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that broke the sequence stays in the text and is read next as a lead.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character > 0x10FFFF ? REPLACEMENT : character;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (character < 0x80) return text.push_back(static_cast<char>(character));
  const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The cast keeps the low byte: for U+00E9, 0xFF80 >> 1 ends in C0, and with 3 makes C3.
  text.push_back(static_cast<char>(0xFF80 >> tail | character >> 6 * tail));
  for (int i = tail - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
}

char32_t ToUpperCharacter(char32_t character) {
  if (character < 0x80) return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? towupper_l(character, unicode) : character;
}

}  // namespace sv
