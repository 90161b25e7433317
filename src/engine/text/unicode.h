#pragma once

#include <string>
#include <string_view>

namespace sv {

/// Takes the first character off `text`, which must not be empty. A byte that is not valid UTF-8 reads as U+FFFD.
char32_t PopCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
/// Covers every alphabet that has capitals, whatever the locale of the process.
char32_t ToUpperCharacter(char32_t character);

}  // namespace sv
