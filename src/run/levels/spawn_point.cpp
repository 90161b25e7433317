/*
 * Places the boulder at this node when the component starts and launches it along the node's up.
 * Position, velocity and spin are all overwritten, so no earlier motion carries over, and the
 * camera snaps last, once the boulder is in place.
 */
#include "run/levels/spawn_point.h"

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

void SpawnPoint::Start() { FindBoulderAndSpawn(); }

void SpawnPoint::FindBoulderAndSpawn() {
  Boulder* boulder = Boulder::Instance();
  if (!boulder) return Log::Warning("[SpawnPoint] No boulder to place.");
  Body& body = boulder->rigid2d();
  // Off during the jump, so that no trail is drawn across it.
  boulder->animator().SetTrail(false);
  body.SetPosition(transform().position());
  // A push of launchForce x mass for one step changes the velocity by launchForce x the step.
  body.SetVelocity(transform().up() * launchForce * Time::STEP_SECONDS);
  body.SetSpin(angularVelocity);
  boulder->animator().SetTrail(true);
  if (sprites) sprites->SetActive(false);
  if (CameraFollow* camera = CameraFollow::Instance()) camera->SnapToBoulder();
}

}  // namespace sv
