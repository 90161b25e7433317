#pragma once

#include <ranges>
#include <string_view>

namespace sv {

/// The screen's width over its height, going by its orientation and `CanvasSettings::isForcePortrait`. It is logged
/// under `logName`.
float MeasureScreenAspect(std::string_view logName);

/// The last entry whose `maxAspect` is above the aspect, so tables are in falling order. Null when there is none.
template <class Table>
const typename Table::value_type* ChooseForAspect(const Table& table, float aspect) {
  for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
    if (entry->maxAspect > aspect) return &*entry;
  }
  return nullptr;
}

}  // namespace sv
