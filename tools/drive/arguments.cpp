/*
 * Takes a script line apart for a command, which asks for its words in the order they stand. The
 * constructor cuts off the comment; from then on `rest` holds what hasn't been taken, without
 * blanks around it. The methods that take something all end in `TakeRest`, which throws when
 * nothing is left.
 */
#include "arguments.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <utility>

#include "core/json.h"
#include "engine/base/strings.h"

namespace sv {
namespace {

/// The length of the word that `text` starts with.
size_t WordLength(std::string_view text) {
  bool isInQuotes = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (isInQuotes && text[i] == '\\') {
      // Skips the escaped character, so that \" doesn't end the quotes. Quotes that are never
      // closed run to the end of the text.
      ++i;
    } else if (text[i] == '"') {
      isInQuotes = !isInQuotes;
    } else if (!isInQuotes && std::isspace(static_cast<unsigned char>(text[i]))) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  // Each step passes a word and the blank after it, so '#' is tested only where a word may begin:
  // `tap a#b # note` leaves `tap a#b`. `end` may finish one past the line, which `substr` allows.
  size_t end = 0;
  while (end < line.size() && line[end] != '#') end += WordLength(line.substr(end)) + 1;
  rest = Trim(line.substr(0, end));
}

std::string Arguments::TakeWord(std::string_view what) {
  // Takes everything, then puts back what follows the first word.
  const std::string all = TakeRest(what);
  const size_t length = WordLength(all);
  rest = Trim(std::string_view(all).substr(length));
  return all.substr(0, length);
}

double Arguments::TakeNumber(std::string_view what) {
  const std::string word = TakeWord(what);
  const std::optional<double> number = ParseNumber<double>(word.starts_with('+') ? word.substr(1) : word);
  // The finite test turns away infinities and NaN, should the parser accept them.
  if (!number || !std::isfinite(*number)) throw CommandError(fmt::format("{} must be a number, not {}", what, word));
  return *number;
}

double Arguments::TakeAmount(std::string_view what) {
  const double amount = TakeNumber(what);
  if (amount < 0) throw CommandError(fmt::format("{} cannot be negative", what));
  return amount;
}

bool Arguments::TakeChoice(std::string_view yes, std::string_view no) {
  if (TakeFlag(yes)) return true;
  if (TakeFlag(no)) return false;
  throw CommandError(fmt::format("expected {} or {}", yes, no));
}

bool Arguments::TakeFlag(std::string_view flag) {
  // Compares the whole next word, so `--runs` doesn't match `--runs=3`. At the end of the line
  // that word is empty, which gives false and no exception.
  if (rest.substr(0, WordLength(rest)) != flag) return false;
  TakeWord(flag);
  return true;
}

std::string Arguments::TakeRest(std::string_view what) {
  if (rest.empty()) throw CommandError(fmt::format("{} is missing", what));
  return std::exchange(rest, "");
}

void Arguments::Finish() const {
  if (!rest.empty()) throw CommandError(fmt::format("too much on the line: {}", rest));
}

std::string Unquoted(std::string_view word) {
  if (!IsQuoted(word)) return std::string(word);
  // With exceptions off, bad JSON gives a value that is no string. The word then just loses its
  // outer quotes, and "a\qb" keeps its backslash.
  const Json text = Json::parse(word, nullptr, false);
  return text.is_string() ? text.get<std::string>() : std::string(word.substr(1, word.size() - 2));
}

}  // namespace sv
