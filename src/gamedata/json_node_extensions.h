#pragma once

#include <initializer_list>
#include <string_view>

#include "core/json_fwd.h"

namespace sv {

/// For records whose members have a short name now and had longer ones before. The first key that is present counts.
class JSONNodeExtensions {
 public:
  using Keys = std::initializer_list<std::string_view>;

  /// The default also stands in for a member that is no number.
  static int GetInt(const Json& node, int defaultValue, Keys keys);
  /// Throws when none of the keys is present.
  static const Json& GetNode(const Json& node, Keys keys);
  /// The member as a `bool`, `int` or `std::string`. Throws when it is missing or mistyped.
  template <class T>
  static T Require(const Json& node, Keys keys);
  /// Null when none of the keys is present.
  static const Json* FindNode(const Json& node, Keys keys);
};

}  // namespace sv
