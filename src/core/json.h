#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/json_fwd.h"
#include "engine/base/strings.h"

// Reading and writing records. Stored and downloaded text may be anything, so nothing here throws.
namespace sv {

/// On one line. Bytes that are not UTF-8 are replaced rather than refused.
std::string Dump(const Json& json);
/// A string as it is, anything else dumped.
std::string ToText(const Json& json);
/// Without the digits that widening to a double would invent: 0.1, not 0.10000000149.
Json ShortNumber(float number);

std::optional<Json> ParseJson(std::string_view text);
/// Text that does not parse, or has another type at its top, gives nothing and a warning that names `what`.
std::optional<Json> ParseObject(std::string_view text, std::string_view what);
std::optional<Json> ParseArray(std::string_view text, std::string_view what);
/// The record under a save key. A missing key gives nothing; so does a damaged record, with a warning.
std::optional<Json> LoadObject(std::string_view saveKey);
std::optional<Json> LoadArray(std::string_view saveKey);

/// Nothing for a value of another type. `T` is `bool`, `int`, `int64_t`, `float`, `double` or `std::string`. A number
/// may also be written as a text; an integer drops any fraction and saturates.
template <class T>
std::optional<T> ValueAs(const Json& value);

/// Null when `object` is no object, or has no such member.
const Json* FindMember(const Json& object, std::string_view name);
/// Empty when the member is missing or is no list.
const Json& ListMember(const Json& object, std::string_view name);

/// Nothing when the member is missing or mistyped: `Member<int>(record, "level").value_or(1)`.
template <class T>
std::optional<T> Member(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  return member ? ValueAs<T>(*member) : std::nullopt;
}

}  // namespace sv
