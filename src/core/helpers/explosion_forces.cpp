/*
 * Applies blast forces that fade linearly with distance.
 */
#include "core/helpers/explosion_forces.h"

#include "engine/physics/body.h"

namespace sv {
namespace {

// With a radius of 4, a distance of 1 gives 0.75 and 6 gives -0.5. The test for 0 avoids a
// division by zero.
float Falloff(float distance, float radius) { return radius == 0 ? 0 : 1 - distance / radius; }

}  // namespace

void AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition, float explosionRadius) {
  const Vec2 away = body.position() - explosionPosition;
  body.AddForce(Normalized(away) * explosionForce * Falloff(Length(away), explosionRadius));
}

void AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition, float explosionRadius,
                       float upliftModifier) {
  AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius);
  // The modifier takes the place of a distance, so a larger one lifts less: force 100, radius 4
  // and modifier 1 lift by 75.
  body.AddForce({0, explosionForce * Falloff(upliftModifier, explosionRadius)});
}

}  // namespace sv
