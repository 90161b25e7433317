/*
 * Gives a launched shot its start velocity and steps its climb; the caller keeps velocity and
 * timer between steps, as Climb changes both in place.
 */
#include "weapons/kinds/launchers/launch_flight.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "world/boulder/boulder.h"

namespace sv::LaunchFlight {

Vec2 LaunchVelocity(Vec2 kick) {
  const Boulder* boulder = Boulder::Instance();
  const Vec2 start = boulder ? boulder->rigid2d().velocity() : Vec2{};
  return start + kick + Vec2{Random::Range(0.f, 5.f), Random::Range(0.f, 5.f)};
}

bool Climb(Body& body, Vec2& velocity, float& timer, float step, float seconds) {
  // Per step, not per second: 40 becomes 36, then 32.4.
  velocity *= 0.9f;
  body.SetVelocity(velocity);
  timer += step;
  return timer >= seconds;
}

}  // namespace sv::LaunchFlight
