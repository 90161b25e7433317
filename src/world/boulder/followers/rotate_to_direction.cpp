/*
 * Picks a target angle in each frame from the boulder's state and eases the node towards it.
 */
#include "world/boulder/followers/rotate_to_direction.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

constexpr float FORWARD = -90;
constexpr float DIVING = -170;

}  // namespace

SV_COMPONENT(RotateToDirection);

void RotateToDirection::Describe(Fields& fields) {
  fields("minRotation", minRotation);
  fields("maxRotation", maxRotation);
  fields("lerpSpeed", lerpSpeed);
  fields("isZombie", isZombie);
  fields("zBoulderRbody", zBoulderRbody);
}

void RotateToDirection::Update() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  if (!boulder->grounded && boulder->motor().pushed()) {
    if (!isZombie) TurnTowards(DIVING);
    // The rival keeps its present angle here.
    return;
  }
  const float heading = boulder->CalcVelocityDirection();
  // A heading of -90 gives sin(-45°), about -0.707. Headings on or outside the limits turn the
  // node to plain forward.
  const float halfSine = std::sin(heading / 2 * DEG_TO_RAD);
  if (halfSine <= minRotation || halfSine >= maxRotation) return TurnTowards(FORWARD);
  // The rival's own heading is used only here; the range test above goes by the boulder's.
  TurnTowards(isZombie ? Boulder::HeadingOf(zBoulderRbody->velocity()) : heading);
}

void RotateToDirection::TurnTowards(float degrees) {
  transform().SetRotation(LerpAngle(transform().rotation(), degrees, Time::deltaTime() * lerpSpeed));
}

}  // namespace sv
