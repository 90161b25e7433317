#pragma once

#include "liveops/missions/ui/marked_button.h"

namespace sv {

/// The hub's missions button. It opens the missions, and its marker says that one can be claimed or that the day's
/// are new.
class MissionsButton : public MarkedButton {
 public:
  void OnClick() override;

 protected:
  bool HasNews() const override;
};

}  // namespace sv
