/*
 * Turns the compiler's spelling of a list of enum values into value and name pairs, then searches
 * them linearly in either direction. The names are views into that spelling, so its text must
 * outlive them.
 */
#include "engine/base/enum_names.h"

#include <cctype>

namespace sv::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view spelling, std::initializer_list<int> values) {
  std::vector<Enumerator> enumerators;
  spelling = spelling.substr(0, spelling.rfind('>'));
  for (const int value : values) {
    // Items and values are paired by position. At the last item `comma` is npos, so `item` takes
    // the rest and `comma + 1` wraps to 0, removing nothing.
    const size_t comma = spelling.find(',');
    const std::string_view item = spelling.substr(0, comma);
    // A value without a name is spelt as a cast number.
    const std::string_view name = item.substr(item.find_last_of(":)< ") + 1);
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0]))) enumerators.push_back({value, name});
    spelling.remove_prefix(comma + 1);
  }
  return enumerators;
}

std::string_view FindName(std::span<const Enumerator> enumerators, int value) {
  for (const Enumerator& enumerator : enumerators) {
    if (enumerator.value == value) return enumerator.name;
  }
  return {};
}

std::optional<int> FindValue(std::span<const Enumerator> enumerators, std::string_view name) {
  for (const Enumerator& enumerator : enumerators) {
    if (enumerator.name == name) return enumerator.value;
  }
  return std::nullopt;
}

}  // namespace sv::detail
