// Commands that look into the last answer.

#include <fmt/core.h>

#include <algorithm>

#include "command.h"
#include "driver.h"
#include "engine/base/strings.h"

namespace sv {
namespace {

constexpr size_t LONGEST_VALUE_SHOWN = 600;

// Resolves one step of a path, or gives nothing when the step does not exist. An object's own key
// is tried first, so a member named "length" hides the size.
std::optional<Json> Step(const Json& from, const std::string& step) {
  if (from.is_object() && from.contains(step)) return from[step];
  if (from.is_structured() && step == "length") return from.size();
  if (!from.is_array()) return std::nullopt;

  if (const std::optional<int> index = ParseNumber<int>(step)) {
    // Negative indexes count from the end. With three elements, -1 gives (-1 + 3) % 3 = 2, while 3
    // and -4 are refused. An empty array refuses every index here, so the remainder below never
    // divides by zero.
    const int size = static_cast<int>(from.size());
    if (*index < -size || *index >= size) return std::nullopt;
    return from[(*index + size) % size];
  }
  // "key=value" is the first element that has it; a plain key is that field of every element.
  const size_t equals = step.find('=');
  Json fields = Json::array();
  for (const Json& element : from) {
    const std::optional<Json> field = Step(element, step.substr(0, equals));
    if (!field) continue;
    // Compared as text, so id=7 finds both the number 7 and the string "7". The whole element is
    // returned, not the field.
    if (equals != step.npos && ToText(*field) == Unquoted(step.substr(equals + 1))) return element;
    fields.push_back(*field);
  }
  // A field that no element has counts as missing, but an empty array gives an empty list, whose
  // length can still be asked for.
  if (equals != step.npos || (fields.empty() && !from.empty())) return std::nullopt;
  return fields;
}

Json Pick(Json value, const std::string& path) {
  // Brackets are turned into dots first: items[0].name becomes items.0.name. A dot inside a
  // key=value step therefore splits it too.
  for (const std::string& step : Split(ReplaceAll(ReplaceAll(path, "[", "."), "]", ""), '.')) {
    // Preferences hold whole records as text.
    if (value.is_string()) value = Json::parse(value.get<std::string>(), nullptr, false);
    // Text that is not JSON has become a discarded value, which has no steps, so it ends in the
    // error below and not in a parse exception.
    std::optional<Json> next = Step(value, step);
    if (!next) throw CommandError(fmt::format("the last answer has no {} (there is no {})", path, step));
    value = std::move(*next);
  }
  return value;
}

double NumberIn(std::string_view text) { return Arguments(text).TakeNumber("the bound"); }

bool Holds(const Json& actual, std::string_view wanted) {
  // Negation comes before the array rule, so it covers the whole array: !5 fails on [5, 6],
  // because one element is 5.
  if (wanted.starts_with('!')) return !Holds(actual, Trim(wanted.substr(wanted.starts_with("!=") ? 2 : 1)));
  if (Json::parse(wanted, nullptr, false) == actual) return true;
  if (actual.is_array()) return std::ranges::any_of(actual, [&](const Json& one) { return Holds(one, wanted); });

  if (wanted.starts_with('~')) return Contains(ToText(actual), Unquoted(wanted.substr(1)));
  if (actual.is_number()) {
    const double number = actual;
    // The two-character signs come first; otherwise >=5 would be read as > with the bound "=5".
    if (wanted.starts_with(">=")) return number >= NumberIn(wanted.substr(2));
    if (wanted.starts_with("<=")) return number <= NumberIn(wanted.substr(2));
    if (wanted.starts_with('>')) return number > NumberIn(wanted.substr(1));
    if (wanted.starts_with('<')) return number < NumberIn(wanted.substr(1));
  }
  return actual.is_string() && actual == Unquoted(wanted);
}

const Command EXPECT("expect", [](Driver& driver, Arguments& arguments, Json&) {
  const std::string path = arguments.TakeWord("PATH");
  const std::string wanted = arguments.TakeRest("VALUE");
  const Json actual = Pick(driver.KeepLastAnswer(), path);
  if (!Holds(actual, wanted)) {
    throw CommandError(fmt::format("{} is {}, not {}", path, ToText(actual).substr(0, LONGEST_VALUE_SHOWN), wanted));
  }
});

const Command PICK("pick", [](Driver& driver, Arguments& arguments, Json& answer) {
  answer["value"] = Pick(driver.KeepLastAnswer(), arguments.TakeWord("PATH"));
});

const Command FAILS("fails", [](Driver& driver, Arguments& arguments, Json& answer) {
  try {
    driver.Run(arguments, answer);
  } catch (const CommandError& error) {
    // Words left over mean that the inner command stopped before it had read its whole line, so
    // the error is passed on and does not count as the expected failure.
    if (!arguments.isEmpty()) throw;
    answer["reason"] = error.what();
    return;
  }
  // Outside the try block, or the handler above would catch this error as well.
  throw CommandError("it did not fail");
});

}  // namespace
}  // namespace sv
