#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

/// Reads the values of a language file. Each stands in double quotes, with its own quotes doubled; whatever lies
/// between values is skipped. A value that is never closed ends with the text.
class CsvReader {
 public:
  /// The text must outlive the reader.
  explicit CsvReader(std::string_view text) : text(text) {}

  std::optional<std::string> Read();
  std::vector<std::string> ReadAll();
  bool hasReachedEnd() const { return position == text.size(); }

 private:
  /// Moves past the next quote, or to the end, and gives what came before it.
  std::string_view ReadToQuote();

  std::string_view text;
  size_t position = 0;
};

}  // namespace sv
