#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace sv {

using Json = nlohmann::ordered_json;

/// On one line. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }
/// A string as it is, anything else dumped.
inline std::string ToText(const Json& json) { return json.is_string() ? json.get<std::string>() : Dump(json); }
/// Without the digits that widening to a double would invent: 0.1, not 0.10000000149.
inline Json ShortNumber(float number) { return *ParseNumber<double>(fmt::format("{}", number)); }

}  // namespace sv
