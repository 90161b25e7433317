#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_fwd.h"

namespace sv {

/// A list stored as {"list": [...]}.
class JsonListUtility {
 public:
  static std::string ToJson(const Json& list, bool prettyPrint = false);
  /// An empty list when the text is damaged or has none.
  static Json FromJson(std::string_view text);
  /// The texts of the first of the names that holds a list; other items read as "". Empty when none does.
  static std::vector<std::string> ReadTexts(const Json& record, std::initializer_list<std::string_view> names);
};

}  // namespace sv
