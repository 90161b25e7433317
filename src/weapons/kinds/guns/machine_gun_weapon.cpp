/*
 * Turns a held throttle into timed volleys of raycast bullets. OnGameStart hangs a gun node on the
 * boulder's non-rotating parent, and that gun supplies both the particles and the direction of
 * fire. Update checks the game state and the throttle each frame and calls FireBullets once the
 * upgrade row's delay has passed. FireBullets restarts the delay itself, so a direct call to it
 * also pushes back the next volley.
 */
#include "weapons/kinds/guns/machine_gun_weapon.h"

#include "core/controllers/state_controller.h"
#include "core/pool/particle_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"
#include "weapons/kinds/guns/machine_gun_particles.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(MachineGunWeapon);

void MachineGunWeapon::Describe(Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("angle", angle);
  fields("shotsPerFire", shotsPerFire);
  fields("particlesToInstantiate", particlesToInstantiate);
}

MachineGunParticles* MachineGunWeapon::particles() const { return _particles.get(); }

void MachineGunWeapon::OnGameStart() {
  BaseWeapon::OnGameStart();
  _lastDamageTime = Time::time();
  const Boulder* boulder = Boulder::Instance();
  // A repeated start keeps the gun already hung instead of adding another.
  if (_particles) return;
  if (!particlesToInstantiate || !boulder || !boulder->noRotateParent) {
    return Log::Error("[MachineGunWeapon] There is no gun, or no boulder to put it on");
  }
  Node& upright = *boulder->noRotateParent;
  Node& gun = Instantiate(*particlesToInstantiate, {.parent = &upright, .position = upright.transform().position()});
  _particles = gun.GetComponent<MachineGunParticles>();
  if (!_particles) return Log::Error("[MachineGunWeapon] {} has no MachineGunParticles", gun.name());
  _particles->SetSource(*this);
  _particles->DisableParticles();
}

// The gun hangs on the boulder rather than on this weapon, so it would outlive it.
void MachineGunWeapon::OnDestroy() {
  if (_particles) Destroy(_particles->node());
}

void MachineGunWeapon::Update() {
  BaseWeapon::Update();
  if (!StateController::IsGameRunning() || !hasGameStarted || !weapon()) return;
  _activeTime -= Time::deltaTime();
  const Boulder* boulder = Boulder::Instance();
  // Releasing the throttle leaves _lastDamageTime alone, so tapping cannot beat the delay: with a
  // delay of 0.5 and a volley at 10.0, a press at 10.2 fires no earlier than 10.5.
  if (!boulder || !boulder->input().isPushing || boulder->dead) {
    if (_particles) _particles->DisableParticles();
    active = false;
    return;
  }
  if (Time::time() < _lastDamageTime + weaponUpgrade().delay) return;
  FireBullets();
  active = true;
  if (_particles) _particles->EnableParticles();
}

void MachineGunWeapon::FireBullets() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder || !_particles) return;
  const WeaponUpgradeLevel& row = weaponUpgrade();
  const Vec2 origin = boulder->transform().position();
  const Vec2 facing = _particles->transform().up();
  // The fan is centred on the gun's up axis: an angle of 20 puts the edges 10 degrees to either
  // side.
  const Vec2 lowEdge = Rotated(facing, -angle / 2);
  const Vec2 highEdge = Rotated(facing, angle / 2);
  const LayerMask targets = LayerMask::Of({"Zombies", "Destructible"});
  for (int shot = 0; shot < shotsPerFire; ++shot) {
    // A blend of two unit vectors is shorter than 1 between the edges, hence the normalizing
    // before the cast.
    const Vec2 direction = Lerp(lowEdge, highEdge, Random::Value());
    const std::optional<Hit> hit = Physics::Raycast(origin, Normalized(direction), row.range, targets);
    if (!hit || !hit->collider) continue;
    // Lays the effect's up axis along the surface normal: a normal pointing straight up is at 90
    // degrees and gives a turn of 0.
    const float turn = AngleOf(hit->normal) - 90;
    if (!onHitParticle) {
      if (Node* effect = ParticlePool::InstantiateParticles(FX_PATH, hit->point, turn)) {
        onHitParticle = effect->GetComponent<ParticleSystem>();
      }
    } else {
      onHitParticle->transform().SetPose(hit->point, turn);
      onHitParticle->node().SetActive(true);
      onHitParticle->Play();
    }
    Node& struck = hit->collider->node();
    if (Zombie* zombie = Zombie::FindParentZombie(struck)) zombie->TakeDamage(row.damage, row.tierNumber, true);
    if (auto* block = struck.GetComponentInParent<Destructible>()) {
      block->ApplyDamage(GetDestructibleDamage(*block), row.tierNumber);
    }
  }
  SoundManager::PlaySound("gunshot", true);
  // Set whether or not a ray hit, so a volley into empty air costs the same delay.
  _lastDamageTime = Time::time();
}

}  // namespace sv
