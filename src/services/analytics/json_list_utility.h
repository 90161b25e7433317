#pragma once

#include <string>
#include <string_view>

#include "core/json_fwd.h"

namespace sv {

/// A list stored as {"list": [...]}.
class JsonListUtility {
 public:
  static std::string ToJson(const Json& list, bool prettyPrint = false);
  /// An empty list when the text is damaged or has none.
  static Json FromJson(std::string_view text);
};

}  // namespace sv
