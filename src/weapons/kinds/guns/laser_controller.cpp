/*
 * Runs a beam turret from Update: CheckForTargets keeps or replaces the target,
 * ComputeTargetRotation turns it into an angle, and the beam swings there at a limited rate.
 * Damage takes a separate path, through the beam's hit event into OnLaserHit, so what gets hurt
 * need not be the chosen target. Both paths need isActive and a source. The distance to a point,
 * scaled to 0..1 by the beam's reach, drives pitch, volume and width as well as the damage bonus.
 */
#include "weapons/kinds/guns/laser_controller.h"

#include "core/controllers/state_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/line_laser.h"
#include "run/level_controller.h"
#include "run/slowmo/slow_mo_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/shared_weapon_effects.h"
#include "weapons/mount/weapon_targets.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {

// Holds the zombie by a Ref that is tested on each use, since it can be destroyed while targeted.
// A lost one counts as dead, and CheckForTargets drops it before measuring its position.
class LaserController::ZombieTarget : public LaserController::Target {
 public:
  explicit ZombieTarget(Zombie& zombie) : zombie(&zombie) {}
  Vec2 position() const override { return zombie ? zombie->transform().position() : Vec2(); }
  bool isDead() const override { return !zombie || zombie->IsDead(); }

 private:
  Ref<Zombie> zombie;
};

class LaserController::DestructibleTarget : public LaserController::Target {
 public:
  explicit DestructibleTarget(Destructible& block) : block(&block) {}
  Vec2 position() const override { return block ? block->BodyPosition() : Vec2(); }
  bool isDead() const override { return !block || block->IsDead(); }

 private:
  Ref<Destructible> block;
};

namespace {

// The arc is the full opening, half to each side of `up`: 90 reaches 45 degrees left and right.
// Distances are compared squared, which saves the root.
bool InArc(Vec2 from, Vec2 up, float arc, float range, Vec2 at) {
  const Vec2 offset = at - from;
  return SqrLength(offset) <= range * range && std::abs(SignedAngle(up, offset)) <= arc / 2;
}

}  // namespace

SV_COMPONENT(LaserController);

void LaserController::Describe(Fields& fields) {
  fields("laser", _laser);
  fields("rotator", rotator);
  fields("audioSource", audioSource);
  fields("angle", angle);
  fields("rotationRate", rotationRate);
  fields("damageRampStartDistanceThreshold", damageRampStartDistanceThreshold);
  fields("damageMaxMultiplier", damageMaxMultiplier);
  fields("laserWidth", laserWidth);
  fields("rangeBasedAudioPitch", rangeBasedAudioPitch);
  fields("rangeBasedVolume", rangeBasedVolume);
}

LineLaser* LaserController::laser() const { return _laser.get(); }
AudioSource* LaserController::audio() const { return audioSource.get(); }

void LaserController::Start() {
  SlowMoController* slowMo = SlowMoController::instance();
  if (!slowMo) return;
  slowMo->EventTimeStopped.Subscribe(this, &LaserController::OnTimeStopped);
  slowMo->EventTimeResumed.Subscribe(this, &LaserController::OnTimeResumed);
  // Remembers that there was a controller to subscribe to, so OnDestroy does nothing if Start
  // never got this far.
  _subscribed = true;
}

void LaserController::OnDestroy() {
  if (!_subscribed) return;
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->EventTimeStopped.Unsubscribe(this);
    slowMo->EventTimeResumed.Unsubscribe(this);
  }
}

void LaserController::OnEnable() {
  if (!_laser) return;
  _laser->EventHit.Subscribe(this, &LaserController::OnLaserHit);
  _laser->SetOn(false);
}

void LaserController::OnDisable() {
  if (_laser) _laser->EventHit.Unsubscribe(this);
}

void LaserController::SetActive(bool active) {
  isActive = active;
  if (!active) return;
  // Aim has to come first, as it sets the targetRotation that the beam snaps to. Later turns go
  // through the rate limit in Update.
  Aim();
  if (_laser) _laser->transform().SetRotation(targetRotation);
}

void LaserController::SetSound(bool on) {
  if (audioSource) audioSource->SetMute(!on || !SoundManager::isEnabled());
}

void LaserController::Update() {
  const SlowMoController* slowMo = SlowMoController::instance();
  if (!StateController::IsGameRunning() || (slowMo && slowMo->isTimeStopped) || !source()) return;
  // The first running update gives the beam its reach from the upgrade row. This happens once, so
  // a later change of row does not alter the beam's length. A range of 7.8 makes 7 arc segments.
  if (!hasStarted) {
    if (!_laser) {
      // Set here too, so that the missing beam is logged once and not on every update.
      hasStarted = true;
      return Log::Error("[LaserController] {} has no beam", node().name());
    }
    _laser->node().SetActive(true);
    _laser->maxRayDistance = weaponUpgrade().range;
    _laser->arcSegments = FloorToInt(weaponUpgrade().range);
    hasStarted = true;
  }
  if (isActive) {
    CheckForTargets();
    if (_target && _laser) {
      ComputeTargetRotation();
      const float current = _laser->transform().rotation();
      // Takes the shorter way round, by no more than one frame's share: at a rate of 360 and a
      // frame of 0.02 seconds, 7.2 degrees at most.
      const float turn = Clamp(DeltaAngle(current, targetRotation), -rotationRate * Time::deltaTime(),
                               rotationRate * Time::deltaTime());
      _laser->transform().SetRotation(current + turn);
      // The beam is lit while it is still swinging, not only once it points at the target.
      _laser->SetOn(true);
      SetSound(true);
    } else {
      if (_laser) _laser->SetOn(false);
      SetSound(false);
    }
  } else {
    if (_laser) _laser->SetOn(false);
    SetSound(false);
  }
  if (!_target || !_laser || !audioSource) return;
  // Near means high, quiet and wide. With the default ranges and a target at a quarter of the
  // reach, d is 0.25, the pitch 1.5, the volume 0.475 and the width 1.625.
  const float d = NormalizedLaserRangeDistanceToTarget(_target->position());
  audioSource->SetPitch(Lerp(rangeBasedAudioPitch.y, rangeBasedAudioPitch.x, d));
  audioSource->SetVolume(Lerp(rangeBasedVolume.x, rangeBasedVolume.y, d));
  const float width = Lerp(laserWidth.y, laserWidth.x, d);
  _laser->SetWidths(width, width);
}

float LaserController::NormalizedLaserRangeDistanceToTarget(Vec2 p) const {
  if (!_laser) {
    Log::Warning("Attempted to find distance to target but laser is a missing reference.");
    return 0;
  }
  // Avoids a division by zero; a beam without reach counts everything as far away, which earns no
  // bonus.
  if (_laser->maxRayDistance <= 0) return 1;
  return Clamp01(Distance(p, transform().position()) / _laser->maxRayDistance);
}

// Aims only when there is no living target, so the turret does not jump to another that comes
// nearer. A target that has left the arc is dropped, and the search for a new one waits for the
// next call.
void LaserController::CheckForTargets() {
  if (!_target) {
    Aim();
  } else if (_target->isDead()) {
    _target.reset();
    Aim();
  }
  if (!_target) return;
  // The range is not tested again: a chosen target is kept while it lives and stays in the arc.
  const Vec2 offset = _target->position() - transform().position();
  if (std::abs(SignedAngle(transform().up(), offset)) > angle / 2) _target.reset();
}

void LaserController::Aim() {
  const Vec2 p = transform().position();
  const Vec2 u = transform().up();
  // Without a source there is no upgrade row to read, so the range falls to 0.
  const float r = source() ? weaponUpgrade().range : 0;
  std::vector<Destructible*> blocks;
  std::vector<Zombie*> zombies;
  if (LevelController* levels = LevelController::instance()) {
    blocks = levels->GetDestructiblesInAngle(p, u, angle, r);
    zombies = levels->GetZombiesInAngle(p, u, angle, r);
  } else {
    // A scene without a level: everything living in it.
    for (Destructible* block : LivingBlocks()) {
      if (InArc(p, u, angle, r, block->BodyPosition())) blocks.push_back(block);
    }
    for (Zombie* zombie : LivingZombies()) {
      if (InArc(p, u, angle, r, zombie->transform().position())) zombies.push_back(zombie);
    }
  }
  Destructible* nearestBlock = nullptr;
  float blockDistance = 0;
  for (Destructible* block : blocks) {
    const float distance = SqrLength(block->BodyPosition() - p);
    if (!nearestBlock || distance < blockDistance) nearestBlock = block, blockDistance = distance;
  }
  Zombie* nearestZombie = nullptr;
  float zombieDistance = 0;
  for (Zombie* zombie : zombies) {
    const float distance = SqrLength(zombie->transform().position() - p);
    if (!nearestZombie || distance < zombieDistance) nearestZombie = zombie, zombieDistance = distance;
  }
  // The comparison is strict, so a zombie wins over a block at the same distance.
  if (nearestBlock && (!nearestZombie || blockDistance < zombieDistance)) {
    _target = std::make_unique<DestructibleTarget>(*nearestBlock);
  } else if (nearestZombie) {
    _target = std::make_unique<ZombieTarget>(*nearestZombie);
  } else {
    _target.reset();
  }
  // Needed without a target too: it then sets the angle of rest.
  ComputeTargetRotation();
}

void LaserController::ComputeTargetRotation() {
  if (_target) {
    targetRotation = AngleOf(_target->position() - transform().position());
  } else {
    // At rest the beam stands a quarter turn on from the rotator's angle; without a rotator, its
    // right vector points straight up.
    targetRotation = (rotator ? rotator->GetForwardAngle() : 0) + 90;
  }
}

// With the defaults, 10 damage at a quarter of the reach has a closeness of 0.75 and becomes
// 13.75. At a closeness of exactly 0.5 it stays 10, and just above that it starts at about 12.5,
// because the ramp runs from closeness 0 and not from the threshold.
float LaserController::Bonus(float x, Vec2 victim) const {
  const float closeness = 1 - NormalizedLaserRangeDistanceToTarget(victim);
  return closeness > damageRampStartDistanceThreshold ? x * Lerp(1, damageMaxMultiplier, closeness) : x;
}

// Damage is dealt in full for each hit event, not scaled by frame time, so the rate of events sets
// the damage per second. The bonus is measured to the victim itself, not to the current target.
void LaserController::OnLaserHit(const Hit& hit) {
  if (!isActive || !hit.collider || !source()) return;
  const WeaponUpgradeLevel& row = weaponUpgrade();
  Node& struck = hit.collider->node();
  if (Zombie* zombie = Zombie::FindParentZombie(struck)) {
    zombie->TakeDamage(Bonus(row.damage, zombie->transform().position()), row.tierNumber, true);
  }
  if (auto* block = struck.GetComponentInParent<Destructible>()) {
    block->ApplyDamage(Bonus(source()->GetDestructibleDamage(*block), block->BodyPosition()), row.tierNumber);
  }
}

}  // namespace sv
