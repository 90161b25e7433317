/*
 * Ties a destructible wall to the avalanche and to a timed kick. Damage marks the avalanche's
 * deadly side and may freeze the avalanche, while FixedUpdate counts down to the kick animation.
 * ZombieWallKick, carried by the kickbox, does the actual throwing when the boulder enters it.
 * Both the kick and the wall's death clear `freezeAvalanche`.
 */
#include "world/enemies/zombie_wall.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "run/level_controller.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/objects/doomwall.h"

namespace sv {

SV_COMPONENT(ZombieWall);
SV_COMPONENT(ZombieWallKick);

void ZombieWall::Describe(Fields& fields) {
  Destructible::Describe(fields);
  fields("zombieSprites", zombieSprites);
  fields("anim", anim);
  fields("hurtSounds", hurtSounds);
  fields("kickbox", kickbox);
  fields("kicked", kicked);
  fields("kickTimer", kickTimer);
  fields("kickTimerMax", kickTimerMax);
  fields.Action("PlayHurtSound", [this] { PlayHurtSound(); });
  fields.Action("ResetAnimations", [this] { ResetAnimations(); });
}

Doomwall* ZombieWall::FindAvalanche() {
  // A level controller's answer is final, even when it is null; the scene is searched only without
  // a controller.
  if (const LevelController* levels = LevelController::instance()) return levels->doomwall.get();
  return Scenes::Find<Doomwall>();
}

// A win destroys the deadly side, and a wall hit after it has none to tell.
DoomwallInstantDestroy* ZombieWall::FindKillZone() {
  Doomwall* avalanche = FindAvalanche();
  auto* killer = avalanche ? avalanche->node().GetComponentInChildren<DoomwallInstantDestroy>() : nullptr;
  return killer && killer->enabled() ? killer : nullptr;
}

void ZombieWall::OnDamage() {
  if (DoomwallInstantDestroy* killer = FindKillZone()) killer->didHitZombieWall = true;
  Doomwall* avalanche = FindAvalanche();
  // Once the wall has kicked, further damage no longer holds the avalanche back; ResetAnimations
  // leaves `kicked` set.
  if (avalanche && !kicked) avalanche->CheckPlayerAndFreeze();
}

void ZombieWall::FixedUpdate() {
  if (!hasBeenDamaged || IsDead()) return;
  if (anim) anim->Trigger("beingAttacked");
  kickTimer -= Time::fixedDeltaTime();
  // The kick needs a timer below 0, so exactly 0 waits one more step. The timer then refills at
  // once, and a wall still under attack kicks again after `kickTimerMax` seconds.
  if (kickTimer >= 0) return;
  if (anim) anim->Trigger("kick");
  kicked = true;
  kickTimer = kickTimerMax;
}

void ZombieWall::OnDie() {
  if (anim) anim->SetEnabled(false);
  // A broken wall must not throw the boulder, so its kickbox goes off with the animator.
  if (kickbox) kickbox->SetActive(false);
  if (DoomwallInstantDestroy* killer = FindKillZone()) killer->didHitZombieWall = false;
  if (Doomwall* avalanche = FindAvalanche()) avalanche->freezeAvalanche = false;
}

void ZombieWall::SetColor(Color colour) {
  // White stands for no tint here: it becomes a clear flash, which lets the sprites show their own
  // colours again.
  const Color flash = colour == Color::White() ? Color::Clear() : colour;
  for (const Ref<SpriteRenderer>& sprite : zombieSprites) {
    if (sprite) sprite->SetFlash(flash);
  }
}

void ZombieWall::PlayHurtSound() {
  if (hurtSounds.empty()) return;
  const Ref<SoundManager> sounds = SoundManager::Instance();
  if (!sounds) return;
  if (const SoundManager::AudioItem* item = sounds->FindAudioItem(Random::Pick(hurtSounds))) {
    sounds->PlaySound(item->audioClip, 0.5f, 1);
  }
}

void ZombieWall::ResetAnimations() {
  if (anim) {
    anim->ResetTrigger("beingAttacked");
    anim->Rebind();
  }
  // Stops the countdown in FixedUpdate until the wall is damaged again.
  hasBeenDamaged = false;
  kickTimer = kickTimerMax;
}

void ZombieWallKick::Describe(Fields& fields) { fields("kickForce", kickForce); }

void ZombieWallKick::OnEntered(Collider& other) {
  Boulder* boulder = other.node().GetComponent<Boulder>();
  if (!boulder) return;
  Body& body = boulder->rigid2d();
  // Clearing the velocity first makes the throw the same however fast the boulder came in. The
  // force is scaled by mass, so mass cancels out: the default 600 gives 600 / 50 = 12 metres a
  // second towards negative x.
  body.SetVelocity({0, 0});
  body.AddForce(Vec2(-1, 0) * kickForce * body.mass());
  SoundManager::PlaySound("kick", true);
  const LevelController* levels = LevelController::instance();
  Doomwall* avalanche = levels ? levels->doomwall.get() : Scenes::Find<Doomwall>();
  if (avalanche) avalanche->freezeAvalanche = false;
}

}  // namespace sv
