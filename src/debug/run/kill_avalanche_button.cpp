/*
 * Destroys the whole node that carries the doomwall, not just the component, and merely logs when
 * there is no level or no wall.
 */
#include "debug/run/kill_avalanche_button.h"

#include "engine/prelude.h"
#include "run/level_controller.h"
#include "world/objects/doomwall.h"

namespace sv {

SV_COMPONENT(KillAvalancheButton);

void KillAvalancheButton::OnClick() {
  BaseButton::OnClick();
  const LevelController* levels = LevelController::instance();
  if (!levels || !levels->doomwall) return Log::Info("[KillAvalancheButton] There is no avalanche.");
  Destroy(levels->doomwall->node());
}

}  // namespace sv
