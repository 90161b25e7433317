/*
 * Checks authored text identifiers against the built-in table while content is read, and writes
 * them back as plain text.
 */
#include "ui/localization/text_id.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/content/data.h"
#include "ui/localization/files/file_controller.h"

namespace sv {
namespace {

struct BuiltInIdentifiers {
  /// The build writes them in order.
  std::vector<std::string> sorted =
      FileController().TryLoad(FileController::IDENTIFIERS_FILE_NAME).value_or(std::vector<std::string>());
};

}  // namespace

void FieldCodec<TextId>::Read(TextId& value, const Data& data, const FieldScope&) {
  value.identifier = data.AsText();
  // The list is loaded once, on first need, and searched by halves, so it must stay sorted. An
  // empty identifier passes without a search.
  if (!value.empty() && !std::ranges::binary_search(Global<BuiltInIdentifiers>().sorted, value.identifier)) {
    data.Fail("no text '" + value.identifier + "' in content/Texts");
  }
}

Data FieldCodec<TextId>::Write(const TextId& value) { return Data::Text(value.identifier); }

}  // namespace sv
