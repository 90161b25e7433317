#pragma once

#include <optional>
#include <string>

#include "engine/content/asset.h"

namespace sv {

/// The variable that texts write as "%NAME%", where NAME is this asset's name.
class LocalizationVariable : public Asset {
 public:
  /// The asset's name until one is set.
  std::string value() const { return m_value ? *m_value : assetName(); }
  /// Every text that mentions the variable changes at once.
  void SetValue(std::string value);

 private:
  std::optional<std::string> m_value;
};

}  // namespace sv
