#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/rich_text.h"

namespace {

char32_t Upper(char32_t code) { return code >= U'a' && code <= U'z' ? code - 32 : code; }

}  // namespace

// A label's text, which a translator or a player's name may have filled with any tags.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  sv::RichText rich;
  for (const bool readsTags : {true, false}) {
    rich.Parse(text, readsTags);
    for (const sv::StyledCharacter& character : rich.characters) {
      if (character.link >= static_cast<int>(rich.links.size())) std::abort();
      if (!(character.size >= 0) || !(character.lineHeight >= 0)) std::abort();
    }
  }
  if (sv::RichText::TagLength(text) > text.size()) std::abort();
  sv::RichText::StripTags(text);
  sv::RichText::MapCharacters(text, Upper);
  return 0;
}
