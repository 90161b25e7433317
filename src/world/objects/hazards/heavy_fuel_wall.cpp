/*
 * Runs the set piece in one call: fuel, freeze, then the drone strike's trigger.
 */
#include "world/objects/hazards/heavy_fuel_wall.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"
#include "world/objects/doomwall.h"

namespace sv {

SV_COMPONENT(HeavyFuelWall);

void HeavyFuelWall::Describe(Fields& fields) {
  fields("anim", anim);
  fields("droneList", droneList);
  fields.Action("PointOfNoReturn", [this] { PointOfNoReturn(); });
  fields.Action("StartDroneExplosionAnimation", [this] { StartDroneExplosionAnimation(); });
}

void HeavyFuelWall::PointOfNoReturn() {
  // The fuel also upholds the freeze, because Doomwall::Move ignores freezeAvalanche once the tank
  // is empty.
  if (Boulder* boulder = Boulder::Instance()) boulder->motor().currentFuel = FUEL;
  const LevelController* levels = LevelController::instance();
  // The scene is searched only when there is no level controller; a controller without a doomwall
  // means that nothing is frozen.
  Doomwall* avalanche = levels ? levels->doomwall.get() : Scenes::Find<Doomwall>();
  // Nothing lets it go again.
  if (avalanche) avalanche->freezeAvalanche = true;
  StartDroneExplosionAnimation();
}

void HeavyFuelWall::StartDroneExplosionAnimation() {
  if (anim) anim->Trigger("droneStrike");
}

}  // namespace sv
