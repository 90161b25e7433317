/*
 * Arbitrary bytes are read as CSV, and the values must survive being written and read again. Each
 * one then passes through the translator into the rich text parser, where finishing without a
 * crash is enough.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/text/rich_text.h"
#include "ui/localization/files/csv_reader.h"
#include "ui/localization/files/csv_writer.h"
#include "ui/localization/translation/translator.h"

// A cached language file, on its way from the disk to a label.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto values = sv::CsvReader({reinterpret_cast<const char*>(bytes), size}).ReadAll();
  sv::CsvWriter writer;
  writer.WriteMultiple(values);
  if (sv::CsvReader(writer.ToString()).ReadAll() != values) std::abort();

  sv::Translator translator;
  sv::RichText text;
  for (const std::string& value : values) {
    translator.Learn("TEXT", value);
    text.Parse(translator.Translate("TEXT"));
  }
  return 0;
}
