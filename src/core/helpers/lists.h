#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/base/random.h"

// For vectors and arrays, with the signed indices that the game counts in. Taking from an empty list throws.
namespace sv {

int LastIndex(const auto& list) { return static_cast<int>(std::size(list)) - 1; }
bool IsLastIndex(const auto& list, int index) { return index == LastIndex(list); }
bool IsValidIndex(const auto& list, int index) { return index >= 0 && index <= LastIndex(list); }
int ClampedIndex(const auto& list, int index) { return Clamp(index, 0, LastIndex(list)); }
int RandomIndex(const auto& list) { return Random::Range(0, LastIndex(list) + 1); }

auto& First(auto& list) { return list.at(0); }
auto& Last(auto& list) { return list.at(LastIndex(list)); }
auto& RandomElement(auto& list) { return Random::Pick(list); }

bool Holds(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::end(list); }

/// -1 when no element passes the test.
int FindIndex(const auto& list, auto test) {
  const auto found = std::ranges::find_if(list, test);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// For a list of pointers: null when none passes the test.
template <class List>
typename List::value_type FindFirst(const List& list, auto test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : *found;
}

/// A copy with only the elements that pass the test.
auto Filtered(auto list, auto test) {
  std::erase_if(list, std::not_fn(test));
  return list;
}

/// Swaps each element with any other. That favours some orders, and the game's odds are tuned with it.
auto& Shuffle(auto& list, RandomStream& random = Random::stream()) {
  const int count = LastIndex(list) + 1;
  for (int i = 0; i < count; ++i) std::swap(list[i], list[random.Range(0, count)]);
  return list;
}

}  // namespace sv
