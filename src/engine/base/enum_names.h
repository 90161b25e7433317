#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of an `enum class`, read from the compiler so that no list is kept twice.
namespace sv {

/// Enumerators from -1 to 94 are found unaided. Specialise this for one that lies further out.
template <class E>
constexpr int FAR_ENUMERATOR = 95;

struct Enumerator {
  int value;
  std::string_view name;
};

namespace detail {

/// The compiler spells the arguments out: "... [Values = <sv::Ease::In, (sv::Ease)7>]".
template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling, std::initializer_list<int> values);
std::string_view FindName(std::span<const Enumerator> enumerators, int value);
std::optional<int> FindValue(std::span<const Enumerator> enumerators, std::string_view name);

template <class E, int... I>
std::vector<Enumerator> ProbeEnumerators(std::integer_sequence<int, I...>) {
  return ParseEnumerators(SpellValues<static_cast<E>(I - 1)..., static_cast<E>(FAR_ENUMERATOR<E>)>(),
                          {I - 1 ..., FAR_ENUMERATOR<E>});
}

}  // namespace detail

/// By rising value.
template <class E>
std::span<const Enumerator> Enumerators() {
  static const auto enumerators = detail::ProbeEnumerators<E>(std::make_integer_sequence<int, 96>());
  return enumerators;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
  return detail::FindName(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const std::optional<int> value = detail::FindValue(Enumerators<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace sv
