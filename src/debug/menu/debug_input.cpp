/*
 * Reads a field in two steps, a check that it exists and then a parse of its trimmed text; either
 * failure returns an empty optional.
 */
#include "debug/menu/debug_input.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/ui/controls/text_field.h"

namespace sv {

std::optional<int> DebugInput::ReadWholeNumber(const TextField* field, std::string_view control) {
  if (!field) {
    Log::Warning("[{}] Has no input field to read a number from.", control);
    return std::nullopt;
  }
  const std::optional<int> number = ParseNumber<int>(Trim(field->text()));
  // The warning quotes the text untrimmed, exactly as it was typed.
  if (!number) Log::Warning("[{}] \"{}\" is not a whole number: nothing changed.", control, field->text());
  return number;
}

}  // namespace sv
