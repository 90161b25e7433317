/*
 * Breaks the pane once, whether it is met as a trigger or as a solid contact, since both callbacks
 * end in TryBreak.
 */
#include "world/objects/hazards/glass_wall.h"

#include "engine/physics/collider.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(GlassWall);

void GlassWall::Describe(Fields& fields) {
  fields("particleSystems", particleSystems);
  fields("hitSounds", hitSounds);
  fields("broke", broke);
}

void GlassWall::OnTouched(const Contact& contact) { TryBreak(contact.other); }

void GlassWall::TryBreak(const Collider& other) {
  const std::string& tag = other.node().tag();
  // The broke flag lets only the first touch through, so boulder and lance arriving together give
  // one burst and one sound.
  if (broke || (tag != "Player" && tag != "Lance")) return;
  // Only the sprite and the box are disabled; the node itself stays active for the particles.
  if (auto* sprite = node().GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  if (auto* box = node().GetComponent<BoxCollider>()) box->SetEnabled(false);
  broke = true;
  FireParticles();
  if (!hitSounds.empty()) SoundManager::PlayRandomSound(hitSounds, true);
}

void GlassWall::FireParticles() {
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (system) system->Play();
  }
}

}  // namespace sv
