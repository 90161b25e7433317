#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sv {

/// Writes values as `CsvReader` reads them. The separator must hold no double quote.
class CsvWriter {
 public:
  explicit CsvWriter(std::string separator = ",") : separator(std::move(separator)) {}

  void Write(std::string_view value);
  void WriteMultiple(std::span<const std::string> values);
  void Clear() { text.clear(); }
  const std::string& ToString() const { return text; }

 private:
  std::string separator;
  std::string text;
};

}  // namespace sv
