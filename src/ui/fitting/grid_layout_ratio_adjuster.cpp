/*
 * Supplies the two steps that `AspectRatioAdjuster::UpdateSettings` leaves open: it picks an entry
 * by aspect and copies its measures to the grid, which must be on the same node. They replace the
 * grid's own, so applying an entry twice gives the same result as once.
 */
#include "ui/fitting/grid_layout_ratio_adjuster.h"

#include "engine/prelude.h"
#include "engine/ui/layout/grid_layout.h"
#include "ui/fitting/aspect.h"

namespace sv {

SV_COMPONENT(GridLayoutRatioAdjuster);

void GridLayoutRatioAdjuster::GridLayoutSettings::Describe(Fields& fields) {
  fields("maxAspect", maxAspect);
  fields("padding", padding);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
}

void GridLayoutRatioAdjuster::Describe(Fields& fields) { fields("settings", settings); }

auto GridLayoutRatioAdjuster::ChooseSetting(float aspect) const -> const AspectRatioSetting* {
  return ChooseForAspect(settings, aspect);
}

void GridLayoutRatioAdjuster::SetSetting(const AspectRatioSetting& setting) {
  // The cast holds because `ChooseSetting` returns nothing but entries of `settings`.
  const auto& entry = static_cast<const GridLayoutSettings&>(setting);
  Log::Info("[GridLayoutRatioAdjuster] Setting: {}", entry.maxAspect);
  auto& grid = node().RequireComponent<GridLayout>();
  grid.padding = entry.padding;
  grid.cellSize = entry.cellSize;
  grid.spacing = entry.spacing;
}

}  // namespace sv
