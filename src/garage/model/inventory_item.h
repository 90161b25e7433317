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

  // What the bars are scaled by, read from the scene's boulder. Each is at least 1, so that no scale is empty, also
  // in a scene without a boulder.
  /// The throttle curve at 1, in hundreds.
  static int BaseThrottle();
  /// The jump force, in hundreds.
  static int BaseJump();
  /// The body's mass before the mass stat, in hundreds.
  static float BaseMass();
};

}  // namespace sv
