#pragma once

#include "engine/base/math.h"

namespace sv {

class Body;

/// Pushes a body away for one step: with all the force at the centre and none at the radius. A body beyond the radius
/// is pulled in instead. A blast without a radius does nothing.
void AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition, float explosionRadius);
/// Also lifts it, at any distance, as strongly as the blast pushes at the distance `upliftModifier`.
void AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upliftModifier);

}  // namespace sv
