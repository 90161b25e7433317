#include "debug/run/kill_player_button.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "run/levels/death_condition.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(KillPlayerButton);

void KillPlayerButton::OnClick() {
  BaseButton::OnClick();
  // After a win the death would overwrite how the run ended.
  if (!StateController::IsGameRunning()) return Log::Info("[KillPlayerButton] No run is going on.");
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[KillPlayerButton] There is no boulder.");
  boulder->SetDead(true, DEATH_DELAY, DeathCondition::Explode);
}

}  // namespace sv
