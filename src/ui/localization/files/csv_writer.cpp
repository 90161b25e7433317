/*
 * Builds one growing text of quoted values, so that a"b is written as "a""b".
 */
#include "ui/localization/files/csv_writer.h"

#include "engine/base/strings.h"

namespace sv {

void CsvWriter::Write(std::string_view value) {
  // Even an empty value writes two quotes, so only the first finds no text.
  if (!text.empty()) text += separator;
  text += '"' + ReplaceAll(std::string(value), "\"", "\"\"") + '"';
}

void CsvWriter::WriteMultiple(std::span<const std::string> values) {
  for (const std::string& value : values) Write(value);
}

}  // namespace sv
