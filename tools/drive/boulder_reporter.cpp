/*
 * Adds the boulder's position, velocity, fuel and flags to the reported state, through a reporter
 * constant constructed during static initialization.
 */
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "state_reporter.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

const StateReporter BOULDER([](Json& state) {
  const Boulder* boulder = Boulder::Instance();
  // Without an instance the "boulder" key is left out, so a reader must allow for its absence.
  if (!boulder) return;
  Body& body = boulder->rigid2d();
  state["boulder"] = {{"x", body.position().x},
                      {"y", body.position().y},
                      {"vx", body.velocity().x},
                      {"vy", body.velocity().y},
                      {"fuel", boulder->motor().currentFuel},
                      {"grounded", boulder->grounded},
                      {"dead", boulder->dead}};
});

}  // namespace
}  // namespace sv
