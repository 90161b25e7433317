#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sv {

/// Why a command failed; it becomes the answer's `error`.
class CommandError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// One line of a script, taken word by word. Taking what is not there throws a `CommandError` that names `what`.
class Arguments {
 public:
  /// Drops the comment: from a '#' that begins a word, outside double quotes.
  explicit Arguments(std::string_view line);

  bool isEmpty() const { return rest.empty(); }

  /// A word in double quotes may have spaces, and keeps its quotes.
  std::string TakeWord(std::string_view what);
  /// Finite.
  double TakeNumber(std::string_view what);
  /// A number from 0 up.
  double TakeAmount(std::string_view what);
  /// True for the word `yes`, false for the word `no`.
  bool TakeChoice(std::string_view yes, std::string_view no);
  /// Takes the next word only if it is `flag`.
  bool TakeFlag(std::string_view flag);
  std::string TakeRest(std::string_view what);
  /// Throws when something is left over.
  void Finish() const;

 private:
  std::string rest;
};

inline bool IsQuoted(std::string_view word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }
/// A word in double quotes without them, and with the escapes of JSON resolved. Any other word as it is.
std::string Unquoted(std::string_view word);

}  // namespace sv
