#include "run/levels/level_manager.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(LevelManager);

void LevelManager::Describe(Fields& fields) {
  fields("goal", goal);
  fields("theme", theme);
  fields("doomwallSpeedMod", doomwallSpeedMod);
  fields("fuelConsumptionMod", fuelConsumptionMod);
}

}  // namespace sv
