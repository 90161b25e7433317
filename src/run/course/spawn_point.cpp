/*
 * Moves the boulder to the point, clears its old motion and throws it afresh, so a start does not
 * depend on what the boulder did before.
 */
#include "run/course/spawn_point.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/boulder/camera_follow.h"

namespace sv {

SV_COMPONENT(SpawnPoint);

void SpawnPoint::Describe(Fields& fields) {
  fields("sprites", sprites);
  fields("launchForce", launchForce);
  fields("angularVelocity", angularVelocity);
}

void SpawnPoint::FindBoulderAndSpawn() {
  Boulder* boulder = Boulder::Instance();
  if (!boulder) {
    Log::Warning("[SpawnPoint] There is no boulder to start at {}", node().path());
    return;
  }
  Body& body = boulder->rigid2d();
  body.SetPosition(transform().position());
  // Off during the jump, so that no trail is drawn from the old place to this one.
  boulder->animator().SetTrail(false);
  body.SetVelocity(Vec2(0));
  // Multiplied by the mass so that the launch speed is the same however heavy the boulder is.
  body.AddForce(transform().up() * launchForce * body.mass());
  body.SetSpin(angularVelocity);
  boulder->animator().SetTrail(true);
  if (sprites) sprites->SetActive(false);
  if (CameraFollow* camera = CameraFollow::Instance()) camera->SnapToBoulder();
}

}  // namespace sv
