/*
 * Launches the rival once at its start, from rest, with one push and a fixed spin.
 */
#include "world/enemies/enemy_spawn_point.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(EnemySpawnPoint);

void EnemySpawnPoint::Describe(Fields& fields) {
  fields("eBoulder", eBoulder);
  fields("launchForce", launchForce);
}

void EnemySpawnPoint::Start() {
  Body* body = eBoulder ? eBoulder->GetComponentInChildren<Body>() : nullptr;
  if (!body) return Log::Warning("[EnemySpawnPoint] {} has no rival to launch", node().name());
  body->SetVelocity(Vec2(0));
  // The mass factor gives heavy and light rivals the same launch speed.
  body->AddForce(transform().up() * launchForce * body->mass());
  body->SetSpin(LAUNCH_SPIN);
}

}  // namespace sv
