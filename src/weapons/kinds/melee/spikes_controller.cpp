/*
 * Sizes the ring from its weapon once in Start, then damages what its trigger reports for as long
 * as the node is on. Letting go of the throttle triggers "finish", and End switches the node off
 * without destroying it, so the ring can be switched on and started again through Activate.
 */
#include "weapons/kinds/melee/spikes_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/base_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(SpikesController);

void SpikesController::Describe(Fields& fields) {
  fields("upgradeVisuals", upgradeVisuals);
  fields("collider2D", collider2D);
  fields("sparks", sparks);
  fields("minSpikeScale", minSpikeScale);
  fields("maxSpikeScale", maxSpikeScale);
  fields("spikes", spikes);
  fields.Action("End", [this] { End(); });
}

Vec2 SpikesController::SpikeScale(Vec2 smallest, Vec2 largest, int level, int rowCount) {
  // Level 3 of 5 gives 2 / 4, halfway between the two scales. The clamp holds levels outside the
  // rows to the smallest or largest, and the row check avoids dividing by zero.
  const float share = rowCount > 1 ? Clamp01(static_cast<float>(level - 1) / static_cast<float>(rowCount - 1)) : 0;
  return Lerp(smallest, largest, share);
}

void SpikesController::Start() {
  _animator = node().GetComponent<Animator>();
  // The source must be set before Start runs; otherwise the trigger radius and spike scales stay
  // as the template has them.
  if (!source()) return Log::Error("[SpikesController] The ring has no weapon");
  collider2D->SetRadius(weaponUpgrade().range);
  const Vec2 scale =
      SpikeScale(minSpikeScale, maxSpikeScale, weapon()->level(), weapon()->weaponVariable()->maxLevel());
  for (const Ref<Node>& spike : spikes) {
    if (spike) spike->transform().SetLocalScale(scale);
  }
}

void SpikesController::FixedUpdate() {
  const Boulder* boulder = Boulder::Instance();
  const bool isPushing = boulder && boulder->input().isPushing;
  if (isPushing) _lastPush = true;
  // A missing boulder counts as a release, so a ring that has seen a press still folds away.
  if ((!isPushing || !boulder || boulder->dead) && std::exchange(_lastPush, false) && _animator) {
    _animator->Trigger("finish");
  }
}

void SpikesController::Activate() {
  if (_animator) _animator->Play("start");
  // Forgets a press left from the last use, so the ring does not finish before it has seen a new
  // one.
  _lastPush = false;
}

void SpikesController::End() { node().SetActive(false); }

// Each limb inside counts by itself, also while the ring folds away.
void SpikesController::Grind(Collider& other) const {
  if (!source()) return;
  // Damage of 10 at a step of 0.02 s gives 10 × 0.02 × 12 = 2.4 for each call.
  const float share = Time::fixedDeltaTime() * DAMAGE_RATE;
  const int tier = weaponUpgrade().tierNumber;
  if (auto* block = other.node().GetComponent<Destructible>()) {
    block->ApplyDamage(source()->GetDestructibleDamage(*block) * share, tier);
  }
  if (other.node().tag().find("Zombie") == std::string::npos) return;
  Zombie* zombie = Zombie::FindParentZombie(other.node());
  if (zombie && !zombie->IsDead()) zombie->TakeDamage(weaponUpgrade().damage * share, tier, true);
}

}  // namespace sv
