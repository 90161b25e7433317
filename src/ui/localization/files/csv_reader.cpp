/*
 * Walks from quote to quote, dropping what precedes an opening one.
 */
#include "ui/localization/files/csv_reader.h"

namespace sv {

std::optional<std::string> CsvReader::Read() {
  const bool hasValue = text.find('"', position) != text.npos;
  ReadToQuote();
  if (!hasValue) return std::nullopt;

  std::string value(ReadToQuote());
  // In "a""b" a quote directly follows the one after a, so a quote and b are added. Any other
  // character, such as a comma, is stepped over and ends the value.
  while (!hasReachedEnd() && text[position++] == '"') {
    value += '"';
    value += ReadToQuote();
  }
  return value;
}

std::vector<std::string> CsvReader::ReadAll() {
  std::vector<std::string> values;
  while (std::optional<std::string> value = Read()) values.push_back(std::move(*value));
  return values;
}

std::string_view CsvReader::ReadToQuote() {
  const std::string_view passed = text.substr(position, text.find('"', position) - position);
  // An unclosed value has no quote to step past, hence the limit.
  position = std::min(position + passed.size() + 1, text.size());
  return passed;
}

}  // namespace sv
