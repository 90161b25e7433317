#include "garage/model/inventory_item.h"

#include "ui/localization/sv_localization.h"

namespace sv {
namespace {

template <class Number>
UpgradeStat MakeBar(Number current, Number next, Number max, std::string_view localizationId, NumberFormat format) {
  const auto fill = [max](Number value) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0; };
  return {.name = SVLocalization::GetTranslation(localizationId),
          .currentValue = FormatValue(format, current),
          .upgradeValue = next == current ? std::nullopt : std::optional(FormatValue(format, next)),
          .currentFill = fill(current),
          .upgradeFill = fill(next)};
}

}  // namespace

std::optional<UpgradeStat> InventoryItem::GetStat(bool show, int currentValue, int nextValue, int maxValue,
                                                  std::string_view localizationId, NumberFormat format) {
  if (!show) return std::nullopt;
  return MakeBar(currentValue, nextValue, maxValue, localizationId, format);
}

std::optional<UpgradeStat> InventoryItem::GetStat(bool show, float currentValue, float nextValue, float maxValue,
                                                  std::string_view localizationId, NumberFormat format) {
  if (!show) return std::nullopt;
  return MakeBar(currentValue, nextValue, maxValue, localizationId, format);
}

}  // namespace sv
