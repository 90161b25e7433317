/*
 * Parses, writes and queries JSON, turning bad input into an empty result instead of an exception.
 * Stored text goes from Prefs through ParseJson to ParseOfType, which checks the type at its top.
 * Single values go through the ValueAs specializations, where the double version also accepts
 * numbers written as text and the narrower number types build on it.
 */
#include "core/json.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"

namespace sv {
namespace {

std::optional<Json> ParseOfType(std::string_view text, Json::value_t type, std::string_view what) {
  std::optional<Json> json = ParseJson(text);
  if (json && json->type() == type) return json;
  Log::Warning("[Json] {} is damaged, and is ignored", what);
  return std::nullopt;
}

}  // namespace

// The library's default error handler throws on invalid UTF-8, so the replacing one has to be
// named.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ToText(const Json& json) { return json.is_string() ? json.get<std::string>() : Dump(json); }

// fmt writes the shortest digits that read back as the same float, and these are then parsed as a
// double: 0.1f becomes "0.1" and then 0.1.
Json ShortNumber(float number) { return *ParseNumber<double>(fmt::format("{}", number)); }

std::optional<Json> ParseJson(std::string_view text) {
  // The last argument turns exceptions off; a syntax error then shows as a discarded value.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  // Built in place, because Json takes part in many implicit conversions and the optional's
  // converting constructors could otherwise compete.
  return std::optional<Json>(std::in_place, std::move(json));
}

std::optional<Json> ParseObject(std::string_view text, std::string_view what) {
  return ParseOfType(text, Json::value_t::object, what);
}

std::optional<Json> ParseArray(std::string_view text, std::string_view what) {
  return ParseOfType(text, Json::value_t::array, what);
}

std::optional<Json> LoadObject(std::string_view saveKey) {
  return Prefs::HasKey(saveKey) ? ParseObject(Prefs::GetString(saveKey), saveKey) : std::nullopt;
}

std::optional<Json> LoadArray(std::string_view saveKey) {
  return Prefs::HasKey(saveKey) ? ParseArray(Prefs::GetString(saveKey), saveKey) : std::nullopt;
}

template <>
std::optional<bool> ValueAs(const Json& value) {
  return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

template <>
std::optional<std::string> ValueAs(const Json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

template <>
std::optional<double> ValueAs(const Json& value) {
  if (value.is_number()) return value.get<double>();
  // The text "12.5" gives 12.5, while a text that reads as infinity or NaN gives nothing.
  const auto number = value.is_string() ? ParseNumber<double>(value.get<std::string>()) : std::nullopt;
  return number && std::isfinite(*number) ? number : std::nullopt;
}

template <>
std::optional<float> ValueAs(const Json& value) {
  const auto number = ValueAs<double>(value);
  // Checked before the cast, which is undefined for a double outside float's range: 1e39 gives
  // nothing.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

template <>
std::optional<int64_t> ValueAs(const Json& value) {
  // Unsigned comes first because is_number_integer is true for it as well, and reading 2^63 or
  // more as signed would wrap. Whole numbers skip the double path, which loses digits above 2^53.
  if (value.is_number_unsigned()) return std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX);
  if (value.is_number_integer()) return value.get<int64_t>();
  const auto number = ValueAs<double>(value);
  return number ? std::optional(ToInt64(*number)) : std::nullopt;
}

template <>
std::optional<int> ValueAs(const Json& value) {
  // A double holds each 32-bit integer exactly, so the detour loses nothing: 2.9 and "2.9" both
  // give 2.
  const auto number = ValueAs<double>(value);
  return number ? std::optional(ToInt(*number)) : std::nullopt;
}

const Json* FindMember(const Json& object, std::string_view name) {
  // On a value that is no object, find gives end() rather than throwing.
  const auto found = object.find(std::string(name));
  return found == object.end() ? nullptr : &*found;
}

const Json& ListMember(const Json& object, std::string_view name) {
  // Static, because the caller receives a reference that must outlive this call.
  static const Json EMPTY = Json::array();
  const Json* member = FindMember(object, name);
  return member && member->is_array() ? *member : EMPTY;
}

}  // namespace sv
