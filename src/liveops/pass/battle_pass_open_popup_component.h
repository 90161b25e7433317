#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

/// Lets a tap on its node open the season pass's popup, for as long as the pass is not active.
class BattlePassOpenPopupComponent : public Component, public ClickHandler {
 public:
  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace sv
