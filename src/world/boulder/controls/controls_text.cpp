#include "world/boulder/controls/controls_text.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(ControlsText);

void ControlsText::ShowTutorialMode() {
  _isTutorial = true;
  // TODO(#9): Show(true).
}

}  // namespace sv
