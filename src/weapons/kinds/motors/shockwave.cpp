/*
 * Animates a growing ring on the boulder, and damages and pushes the blocks and zombies that enter
 * it. `OnCreate` resets the state, `Launch` copies the weapon's numbers once the source is set,
 * `FixedUpdate` drives size and opacity from `aliveTime`, and `OnEntered` passes contacts to
 * `HitBlock` and `HitZombie`. The two hit lists last as long as the ring, so several colliders of
 * one target count once.
 */
#include "weapons/kinds/motors/shockwave.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// The push comes from this far below the ring's centre.
constexpr Vec2 PUSH_CENTRE_DROP{0, 1};
/// What the push on a block is scaled by, beside its multiplier.
constexpr float BLOCK_PUSH_SCALE = 10;

// Compares by identity, so an entry whose target is gone matches nothing.
template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& item) {
  return std::ranges::any_of(list, [&item](const Ref<T>& entry) { return entry.get() == &item; });
}

}  // namespace

SV_COMPONENT(Shockwave);

void Shockwave::Describe(Fields& fields) {
  fields("destructibleForceMultiplier", destructibleForceMultiplier);
  fields("zombieForceMultiplier", zombieForceMultiplier);
  fields("rotateRate", rotateRate);
  fields("maxUpAngle", maxUpAngle);
  fields("lifetime", lifetime);
  fields("scaleCurve", scaleCurve);
  fields("alphaCurve", alphaCurve);
  fields("maxScale", maxScale);
}

void Shockwave::Validate() {
  if (lifetime <= 0) throw std::invalid_argument("lifetime must be above 0");
}

void Shockwave::OnCreate() {
  sprite = node().GetComponentInChildren<SpriteRenderer>();
  rb = node().GetComponent<Body>();
  hitDestructibles.clear();
  hitZombies.clear();
  transform().SetLocalScale(Vec2(0));
  aliveTime = 0;
}

void Shockwave::Launch() {
  // Needs `SetSource` first. On this early return `scale`, `force` and the damages keep their 0,
  // so the ring never grows and ends with its lifetime.
  if (!source() || !weapon()) return Log::Error("[Shockwave] {} was launched without a weapon", node().name());
  const WeaponUpgradeLevel& row = weaponUpgrade();
  force = row.force;
  damage = row.damage;
  destructibleDamage = row.destructibleDamage;
  tierNumber = row.tierNumber;
  scale = maxScale;
  const auto* circle = node().GetComponent<CircleCollider>();
  // A radius of 0.5 with a `maxScale` of 5 reaches 2.5. Without a circle the reach is 0, and
  // `Falloff` then gives 0.5 at every distance.
  maxDistance = (circle ? circle->radius() : 0) * maxScale;
}

void Shockwave::FixedUpdate() {
  transform().SetLocalPosition(Vec2(0));
  aliveTime += Time::fixedDeltaTime();
  // Progress through the ring's life: 0.25 s of a 0.5 s lifetime is 0.5, which on the default
  // curves means half size and half opacity.
  const float t = lifetime > 0 ? Clamp01(aliveTime / lifetime) : 1;
  transform().SetLocalScale(Vec2(scaleCurve.Evaluate(t) * scale));
  if (sprite) sprite->SetAlpha(Clamp01(alphaCurve.Evaluate(t)));
  if (t >= 1) Destroy(node());
}

float Shockwave::Falloff(float distance, float reach) {
  // A distance of 1 with a reach of 4 gives a nearness of 0.75 and a result of 0.875.
  const float nearness = 1 - (reach > 0 ? Clamp01(distance / reach) : 1);
  return Lerp(0.5f, 1.0f, nearness);
}

void Shockwave::OnEntered(Collider& other) {
  const Vec2 centre = transform().position() - PUSH_CENTRE_DROP;
  // Measured to the collider's nearest point and not its middle, so a wide block counts as close
  // when its edge is.
  const Vec2 offset = other.ClosestPoint(centre) - centre;
  const float falloff = Falloff(Length(offset), maxDistance);
  // A part of a building may carry both.
  if (auto* block = other.node().GetComponentInParent<Destructible>()) HitBlock(*block, offset, falloff);
  if (auto* zombie = other.node().GetComponentInParent<Zombie>()) HitZombie(*zombie, offset, falloff);
}

// Not recorded when immune, so nothing changes while it stays inside.
void Shockwave::HitBlock(Destructible& block, Vec2 offset, float falloff) {
  if (Contains(hitDestructibles, block) || block.IsImmune(Destructible::DamageType::Shockwave)) return;
  // Comes before the impulse, since a body that is not dynamic would not answer to one.
  block.SetDynamic();
  // Drops the fraction: 12.9 damages as 12.
  block.ApplyDamage(std::trunc(destructibleDamage));
  if (Body* body = block.thisRigid2D()) {
    // A push that lasts one step, given at once so that the cap holds.
    body->AddImpulse(offset * force * destructibleForceMultiplier * falloff * BLOCK_PUSH_SCALE *
                     Time::fixedDeltaTime());
    // Cuts the speed and keeps the direction: (30, 40) moves at 50 and becomes (18, 24).
    if (body->speed() > MAX_OBJECT_VELOCITY) body->SetVelocity(Normalized(body->velocity()) * MAX_OBJECT_VELOCITY);
  }
  hitDestructibles.emplace_back(block);
}

void Shockwave::HitZombie(Zombie& zombie, Vec2 offset, float falloff) {
  if (Contains(hitZombies, zombie)) return;
  zombie.TakeDamage(damage, tierNumber, true);
  if (Body* body = zombie.rb()) {
    // The mass factor cancels the body's own, so heavy and light zombies gain the same speed.
    // Blocks get no such factor, and heavier ones are thrown more slowly.
    body->AddImpulse(offset * force * zombieForceMultiplier * falloff * body->mass() * Time::fixedDeltaTime());
  }
  hitZombies.emplace_back(zombie);
}

}  // namespace sv
