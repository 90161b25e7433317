/*
 * Splits, joins, trims, replaces and changes case byte by byte. All but `Trim` return new strings;
 * its result is a view into the caller's text.
 */
#include "engine/base/strings.h"

namespace sv {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string shifted(text);
  for (char& c : shifted) {
    // Other bytes, including those of multi-byte characters in UTF-8, pass through unchanged.
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator is a piece too, so "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
  return joined;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` matches at every position, so the loop below would not end.
  if (from.empty()) return text;
  // Stepping past the inserted text keeps it from being searched again, so replacing "a" with "aa"
  // ends.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

}  // namespace sv
