/*
 * Lays out one outline for each slot of the equipped machine and lights up those of the open
 * slots. UpdateGrid must run first, and again after a change of machine, because it fills the list
 * of active outlines that the show and hide calls work on. Without a machine or its template that
 * list stays empty, and both calls do nothing.
 */
#include "garage/screen/boulder_grid.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_variable.h"

namespace sv {

SV_COMPONENT(BoulderGrid);

void BoulderGrid::Describe(Fields& fields) { fields("grids", _grids); }

void BoulderGrid::UpdateGrid() {
  const Machine* machine = Inventory::activeInventory().equippedMachine().get();
  const MachineVariable* template_ = machine ? machine->variable().get() : nullptr;
  const int n = template_ ? std::max(template_->numSlots, 0) : 0;
  if (n > static_cast<int>(_grids.size())) {
    // Only a warning: the layout goes on with the outlines there are, so 4 of them for 5 slots
    // leave the last slot without one.
    Log::Warning("[BoulderGrid] {} outlines for a machine of {} slots.", _grids.size(), n);
  }
  _activeGrids.clear();
  for (int i = 0; i < static_cast<int>(_grids.size()); ++i) {
    Image* grid = _grids[i].get();
    if (!grid) continue;
    if (i < n) {
      grid->SetSprite(template_->slotOutline);
      // Whole degrees, as the spokes of the outline art are drawn.
      const int spoke = 360 / n;
      grid->node().transform().SetLocalRotation(static_cast<float>(i * spoke));
      _activeGrids.push_back(grid);
    } else {
      // Outlines beyond the slot count do not enter the active list, so HideGrid would not reach
      // them and they are switched off here.
      grid->node().SetActive(false);
    }
  }
  HideGrid();
}

void BoulderGrid::ShowUnlockedSlots() {
  const Machine* machine = Inventory::activeInventory().equippedMachine().get();
  const std::vector<int> open = machine ? machine->unlockedSlots() : std::vector<int>{};
  for (int i = 0; i < static_cast<int>(_activeGrids.size()); ++i) {
    // Outlines of slots that are not open are switched off as well, so a second call after the
    // open slots change leaves no old one lit.
    if (Image* grid = _activeGrids[i].get()) grid->node().SetActive(std::ranges::find(open, i) != open.end());
  }
}

void BoulderGrid::HideGrid() {
  for (const Ref<Image>& grid : _activeGrids) {
    if (grid) grid->node().SetActive(false);
  }
}

}  // namespace sv
