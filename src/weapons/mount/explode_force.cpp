/*
 * Sets off one blast on start: it sizes the particles, then finds the colliders in the circle on
 * the affected layers. Each target is either pushed and damaged or, with destroyAffected, given
 * the destroying damage without a push.
 */
#include "weapons/mount/explode_force.h"

#include "core/helpers/explosion_forces.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "world/objects/boulder_destroyable.h"

namespace sv {

SV_COMPONENT(ExplodeForce);

void ExplodeForce::Describe(Fields& fields) {
  fields("destroyAffected", destroyAffected);
  fields("radius", radius);
  fields("power", power);
  fields("destructibleDamage", destructibleDamage);
  fields("zombieDamage", zombieDamage);
  fields("radiusAffectsSize", radiusAffectsSize);
}

void ExplodeForce::Start() {
  UpdateVisuals();
  Explode();
}

void ExplodeForce::UpdateVisuals() {
  if (!radiusAffectsSize) return;
  if (auto* particles = node().GetComponentInChildren<ParticleSystem>()) {
    // A radius of 2 leaves the particles at their own size, and the default 5 makes them 2.5 times
    // as large.
    particles->transform().SetLocalScale(radius * 0.5f);
  }
}

void ExplodeForce::Explode() {
  std::vector<Hit> found;
  const Vec2 centre = transform().position();
  Physics::OverlapCircle(centre, radius, LayerMask::Of({affectedLayers[0], affectedLayers[1], affectedLayers[2]}),
                         found);
  // What it hits may blow up in turn and search again, so the walk goes over a list of its own.
  std::vector<Ref<Collider>> targets;
  for (size_t i = 0; i < found.size() && i < MAX_TARGETS; ++i) targets.emplace_back(found[i].collider);
  for (const Ref<Collider>& hit : targets) {
    // An earlier target's reaction may have destroyed this one since the search.
    if (!hit) continue;
    Node& target = hit->node();
    if (!destroyAffected) {
      if (Body* body = target.GetComponent<Body>()) {
        // Mass is multiplied in so that heavy bodies are not moved less for their weight: power 10
        // and mass 2 give a force between 19 and 21.
        AddExplosionForce(*body, power * Random::Range(0.95f, 1.05f) * body->mass(), centre, radius);
      }
    }
    if (auto* affected = target.GetComponent<IExplosionAffected>()) {
      affected->TakeDamage(destroyAffected ? DamageRule::DESTROY_DAMAGE : destructibleDamage);
    }
  }
  hasExploded = true;
}

}  // namespace sv
