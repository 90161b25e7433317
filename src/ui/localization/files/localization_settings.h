#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace sv {

class LocalizationSettings : public Asset {
 public:
  static constexpr std::string_view SETTINGS_RESOURCE_PATH = "Localization/Settings";

  void Describe(Fields& fields) override;
  /// Any key will do, the empty one included.
  bool IsValid(std::vector<std::string>& errors) const;

  /// Names the set of cached language files that belongs to this build.
  std::string remoteLocalizationKey;
};

}  // namespace sv
