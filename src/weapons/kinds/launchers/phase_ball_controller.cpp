/*
 * Steers a launched ball along the hill, tracks the zombies and blocks overlapping its field, and
 * deals the burst. Its launcher spawns it and calls Initialize; from then on each physics step
 * glides and counts down, while field entries and exits keep the two lists current. Detonate,
 * reached from the countdown here or from the weapon, hits what the lists hold and leaves the node
 * to a delayed removal.
 */
#include "weapons/kinds/launchers/phase_ball_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/launchers/phase_ball_weapon.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

template <class T>
void RemoveOne(std::vector<Ref<T>>& list, const T* item) {
  // Entries whose object is gone also read as null, so a null item would match one of those.
  if (!item) return;
  const auto found = std::ranges::find_if(list, [item](const Ref<T>& entry) { return entry.get() == item; });
  // One entry goes for each exit. An object that entered through two colliders is listed twice,
  // and stays listed until the second one leaves too.
  if (found != list.end()) list.erase(found);
}

}  // namespace

SV_COMPONENT(PhaseBallController);

void PhaseBallController::Describe(Fields& fields) {
  fields("particles", particles);
  fields("phaseExplosion", phaseExplosion);
  fields("maxDistanceFromFloor", maxDistanceFromFloor);
  fields("audioSource", audioSource);
}

void PhaseBallController::Initialize(PhaseBallWeapon& weapon, float timeTillDetonation, Vec2 velocity,
                                     Vec2 launchForce) {
  rb = node().GetComponent<Body>();
  pbw = weapon;
  _timeTillDetonation = timeTillDetonation;
  // The countdown is set by now, so a ball with no body still goes off on time, just without
  // moving.
  if (!rb) return Log::Error("[PhaseBallController] {} has no body", node().name());
  rb->SetVelocity(velocity);
  rb->AddForce(launchForce);
}

void PhaseBallController::Update() {
  // Its hum plays outside the sound manager: silent while the game is paused, or the player has switched sound off.
  if (audioSource) audioSource->SetMute(!SoundManager::isEnabled() || Time::timeScale() == 0);
}

void PhaseBallController::FixedUpdate() {
  Glide();
  _timeTillDetonation -= Time::fixedDeltaTime();
  // The countdown goes on falling until the node is removed; `detonated` keeps those steps from
  // bursting it again.
  if (_timeTillDetonation < 0 && !detonated) Detonate();
}

void PhaseBallController::Glide() {
  if (!rb) return;
  const Vec2 at = transform().position();
  const std::optional<Hit> ground = Physics::Raycast(at, Vec2(0, -1), UNLIMITED, Layer::Named("Hill"));
  // Over a gap it flies on as it was.
  if (!ground) return;
  // The normal turned a quarter clockwise, so it points forward: flat ground (0, 1) gives (1, 0),
  // and a descent with normal (0.6, 0.8) gives (0.8, -0.6).
  const Vec2 alongHill{ground->normal.y, -ground->normal.x};
  // Squares are compared to spare a root: 1.5 becomes 2.25. There is no neutral band, so the ball
  // is turned up or down at each step and weaves about that height.
  const bool isLow = SqrLength(ground->point - at) < maxDistanceFromFloor * maxDistanceFromFloor;
  rb->SetVelocity(Rotated(alongHill * rb->speed(), isLow ? GLIDE_TURN : -GLIDE_TURN));
}

void PhaseBallController::OnEntered(Collider& other) {
  if (auto* zombie = other.node().GetComponent<Zombie>()) zombies.emplace_back(zombie);
  if (auto* block = other.node().GetComponent<Destructible>()) destructibles.emplace_back(block);
}

void PhaseBallController::OnExited(Collider& other) {
  RemoveOne(zombies, other.node().GetComponent<Zombie>());
  RemoveOne(destructibles, other.node().GetComponent<Destructible>());
}

void PhaseBallController::Detonate() {
  _timeTillDetonation = -1;
  detonated = true;
  if (rb) rb->SetVelocity(Vec2(0));
  if (particles) particles->SetActive(false);
  if (phaseExplosion) phaseExplosion->SetActive(true);
  DestroyAllInRange();
  Destroy(node(), REMOVAL_SECONDS);
  SoundManager::PlaySound("phase_explosion", true);
  if (audioSource) audioSource->Stop();
}

void PhaseBallController::DestroyAllInRange() {
  // A kill may change the lists, so walk copies.
  const std::vector<Ref<Zombie>> inside = zombies;
  for (auto zombie = inside.rbegin(); zombie != inside.rend(); ++zombie) {
    if (*zombie) (*zombie)->TakeDamage(DAMAGE, true);
  }
  // Copied only after the zombies were hit, so that blocks lost or gained through those hits are
  // accounted for.
  const std::vector<Ref<Destructible>> blocks = destructibles;
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
    if (*block) (*block)->ApplyDamage(DAMAGE);
  }
}

}  // namespace sv
