#pragma once

#include <string>
#include <vector>

#include "core/json_fwd.h"

namespace sv {

/// One alternative configuration, drawn with a chance proportional to its weight.
struct BaseVariant {
  std::string variant;
  float weight = 0;
};

struct AVariantsData {
  virtual ~AVariantsData() = default;
  std::vector<BaseVariant> Variants;
};

/// The variants file: {"Variants": [{"variant": "A", "weight": 1}, ...]}.
struct BaseVariantData : AVariantsData {
  /// Throws when the text is no such file.
  static BaseVariantData Parse(std::string_view json);
};

}  // namespace sv
