/*
 * Checks the boulder's distance and speed each frame and fires the shake trigger on the first fast
 * pass. Blasts and damage call Shake directly, so `passed` does not hold them back.
 */
#include "world/objects/hazards/tree_shake.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "weapons/mount/explode_force.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(TreeShake);

void TreeShake::Describe(Fields& fields) {
  fields("speedThreshold", speedThreshold);
  fields("distance", distance);
  fields("anim", anim);
  fields("passed", passed);
}

void TreeShake::Start() {
  if (const Boulder* boulder = Boulder::Instance()) player = boulder->node();
  // Squared once, so that the check in each frame needs no square root: 4 m becomes 16 and 10 m/s
  // becomes 100. A later change to either field has no effect until Start runs again.
  _distanceSquare = distance * distance;
  _speedThreshSquare = speedThreshold * speedThreshold;
}

void TreeShake::CheckPlayerProx() {
  if (passed || !player) return;
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  if (SqrLength(player->transform().position() - transform().position()) >= _distanceSquare) return;
  const Vec2 velocity = boulder->rigid2d().velocity();
  if (SqrLength(velocity) <= _speedThreshSquare) return;
  passed = true;
  Shake();
}

void TreeShake::OnEntered(Collider& other) {
  if (other.node().GetComponent<ExplodeForce>()) Shake();
}

void TreeShake::Shake() {
  if (anim) anim->Trigger("shake");
}

}  // namespace sv
