#pragma once

#include <optional>
#include <string>

namespace sv {

/// One bar of an info panel: a property now, and after the next upgrade.
struct UpgradeStat {
  /// Translated.
  std::string name;
  std::string currentValue;
  /// None when the upgrade leaves it as it is.
  std::optional<std::string> upgradeValue;
  float currentFill = 0;
  float upgradeFill = 0;
};

}  // namespace sv
