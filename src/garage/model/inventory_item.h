#pragma once

#include <string_view>
#include <vector>

#include "core/helpers/number_format.h"
#include "garage/model/upgrade_stat.h"

namespace sv {

/// Something owned that the garage can describe in bars.
class InventoryItem {
 public:
  virtual ~InventoryItem() = default;

  virtual std::vector<UpgradeStat> GetStats() const = 0;

  /// A bar on a linear scale; none unless `show`.
  static std::optional<UpgradeStat> GetStat(bool show, int currentValue, int nextValue, int maxValue,
                                            std::string_view localizationId, NumberFormat format);
  static std::optional<UpgradeStat> GetStat(bool show, float currentValue, float nextValue, float maxValue,
                                            std::string_view localizationId, NumberFormat format);
};

}  // namespace sv
