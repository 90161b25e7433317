#pragma once

#include <optional>
#include <string_view>

namespace sv {

class TextField;

/// How the debug menu's controls read what was typed into their fields.
class DebugInput {
 public:
  /// The field's text, spaces around it aside, as an int. Letters ("12a"), an empty text, a number out of the int
  /// range or a missing field give nothing, after one warning that names the control and the text; the control then
  /// ends its click without a change.
  static std::optional<int> ReadWholeNumber(const TextField* field, std::string_view control);
};

}  // namespace sv
