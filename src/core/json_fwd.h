#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sv {

/// Keeps members in the order they were added. Headers include this file, and source files core/json.h.
using Json = nlohmann::ordered_json;

}  // namespace sv
