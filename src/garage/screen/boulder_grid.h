#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

class Image;

/// The outlines of the slots a dragged weapon may go to, one a spoke.
class BoulderGrid : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Lays the outlines out for the equipped machine, and hides them.
  void UpdateGrid();
  /// When a drag starts: the open slots light up.
  void ShowUnlockedSlots();
  void HideGrid();

 private:
  std::vector<Ref<Image>> _grids;
  std::vector<Ref<Image>> _activeGrids;
};

}  // namespace sv
