#pragma once

#include "engine/base/math.h"

namespace sv {

class Body;

/// The first moment of a launched shot: it leaves with the boulder's speed, a kick and a little chance, and climbs,
/// slowing, before it hunts. The rocket pod's missiles and the demolition drone share it.
namespace LaunchFlight {

/// The velocity a shot leaves with: the boulder's, plus `kick`, plus up to 5 more on each axis.
Vec2 LaunchVelocity(Vec2 kick);

/// One step of the climb: the velocity loses a tenth and is given to the body. True once `seconds` have passed.
bool Climb(Body& body, Vec2& velocity, float& timer, float step, float seconds);

}  // namespace LaunchFlight

}  // namespace sv
