/*
 * At start the component passes its text asset through a filter that drops repeated characters and
 * logs the result, or logs a warning if no asset is set.
 */
#include "debug/developer/unique_characters_debug.h"

#include <algorithm>
#include <vector>

#include "engine/content/text_asset.h"
#include "engine/prelude.h"
#include "engine/text/unicode.h"

namespace sv {

SV_COMPONENT(UniqueCharactersDebug);

std::string UniqueCharactersDebug::UniqueCharacters(std::string_view text) {
  std::vector<char32_t> seen;
  std::string unique;
  while (!text.empty()) {
    // Popping shortens the view, which ends the loop. Comparing whole characters keeps multi-byte
    // ones intact; "abca" gives "abc".
    const char32_t character = PopCharacter(text);
    if (std::ranges::find(seen, character) != seen.end()) continue;
    seen.push_back(character);
    AppendCharacter(unique, character);
  }
  return unique;
}

void UniqueCharactersDebug::Describe(Fields& fields) { fields("text", text); }

void UniqueCharactersDebug::Start() {
  if (!text) return Log::Warning("[UniqueCharactersDebug] {} has no text.", node().path());
  Log::Info("UNIQUE:{}", UniqueCharacters(text->text));
}

}  // namespace sv
