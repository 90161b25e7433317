/*
 * Runs the lance as two independent motions, a scaling of its y and a spin of its pivot, both
 * advanced by FixedUpdate. SetActivated starts the scaling, and contacts reach Touch, which
 * damages zombies, hangs the survivors on the lance and strikes blocks. FixedUpdate then drains
 * those on the attached list until a retraction releases them. Damage needs a source weapon, since
 * the numbers come from its upgrade row.
 */
#include "weapons/kinds/melee/lance_controller.h"

#include <cmath>

#include "core/pool/particle_pool.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints/distance_joint.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/base_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"

namespace sv {
namespace {

/// How far a skewered zombie hangs from the point where the lance met it.
constexpr float SKEWER_DISTANCE = 0.0005f;
constexpr float FRAMES_A_SECOND = 40;

}  // namespace

SV_COMPONENT(LanceController);

void LanceController::Describe(Fields& fields) {
  fields("parent", parent);
  fields("sparks", sparks);
  fields("upgradeVisuals", upgradeVisuals);
  fields("renderer", _renderer);
  fields("sprites", _sprites);
  fields("trail", _trail);
  fields("extendDuration", extendDuration);
  fields("extendScale", extendScale);
  fields("retractScale", retractScale);
  fields("numSpins", numSpins);
  fields("spinDuration", spinDuration);
  fields("destructibleDamageInterval", destructibleDamageInterval);
  fields.Action("SpinAttack", [this] { SpinAttack(); });
}

void LanceController::OnCreate() { _rb = node().GetComponent<Body>(); }

void LanceController::Start() {
  if (Boulder* boulder = Boulder::Instance()) {
    boulder->EventCannonHeld.Subscribe(this, [this] { ShowSprite(false); });
    boulder->EventCannonReleased.Subscribe(this, [this] { ShowSprite(true); });
  }
  if (!_rb) Log::Error("[LanceController] The lance has no body, so it cannot hold what it skewers");
}

// It hangs on the boulder rather than on the weapon, so what it holds must let go with it.
void LanceController::OnDestroy() {
  if (Boulder* boulder = Boulder::Instance()) {
    boulder->EventCannonHeld.Unsubscribe(this);
    boulder->EventCannonReleased.Unsubscribe(this);
  }
  ReleaseZombies();
}

// Only the first sprite renderer found is switched, so a lance hidden while the cannon is held
// still scales, holds and damages.
void LanceController::ShowSprite(bool isShown) const {
  if (auto* sprite = node().GetComponentInChildren<SpriteRenderer>(Include::Inactive)) sprite->SetEnabled(isShown);
}

void LanceController::SetRotateToForward(bool isEnabled) const {
  if (!parent) return;
  if (auto* rotate = parent->GetComponent<RotateToForward>()) rotate->SetEnabled(isEnabled);
}

void LanceController::SetActivated(bool newState, bool forceInstant) {
  if (parent && !parent->activeSelf()) parent->SetActive(true);
  if (newState) {
    Extend();
  } else {
    Retract(forceInstant);
  }
}

void LanceController::Extend() {
  if (_isExtended) return;
  _isExtended = true;
  StartScaling(extendScale);
}

void LanceController::Retract(bool forceInstant) {
  if (!_isExtended) return;
  _isExtended = false;
  // Cancels a thrust still under way, so the way back starts from whatever length the lance has
  // reached.
  _isScaling = false;
  // Zombies are let go as the retraction begins, not when the lance is fully in. Forgetting the
  // block hits as well lets the next thrust strike the same block at once, whatever is left of its
  // interval.
  ReleaseZombies();
  _hitDestructibles.clear();
  if (forceInstant) return ForceRetractWeapon();
  StartScaling(retractScale);
}

// Does not look at _isExtended, so it also resets the length of a lance that counts as in. It
// neither clears that flag nor releases zombies; Retract has done both before it comes here.
void LanceController::ForceRetractWeapon() {
  _isScaling = false;
  _isSpinning = false;
  SetRotateToForward(true);
  const Vec2 scale = transform().localScale();
  transform().SetLocalScale(Vec2(scale.x, retractScale));
  if (_trail) _trail->SetEmitting(false);
  // A callback still waiting is run here too, so cutting the scaling short does not leave it
  // unanswered.
  if (auto call = std::exchange(_callOnScaleComplete, nullptr)) call();
}

void LanceController::SpinAttack() {
  _isSpinning = true;
  if (_trail) _trail->SetEmitting(true);
  // The pivot must stop following the direction of travel, or that would compete with the turning
  // done in StepSpin. StepSpin and ForceRetractWeapon switch it back on.
  SetRotateToForward(false);
  _spinTotal = static_cast<float>(numSpins) * 360;
  // The rate is negative while _spinTurned counts up. Two spins in 0.6 s give a total of 720 and a
  // rate of -1200 degrees a second; a duration of zero or less puts the whole turn into one step.
  _spinRate = spinDuration > 0 ? -_spinTotal / spinDuration : -_spinTotal / Time::fixedDeltaTime();
  _spinTurned = 0;
}

void LanceController::StartScaling(float target) {
  _isScaling = true;
  _scaleTarget = target;
  const float duration = extendDuration > 0 ? extendDuration : Time::fixedDeltaTime();
  // The duration is fixed and the rate follows from the distance, in both directions. From 0.2 to
  // 1 in 0.15 s is about 5.33 a second; drawn in from 0.6, the lance covers 0.4 in the same time
  // at about -2.67.
  _scaleRate = (target - transform().localScale().y) / duration;
  // A lance already at its target ends at once.
  StepScaling();
}

void LanceController::StepScaling() {
  const float y = transform().localScale().y;
  // The sign of the rate tells which side of the target still counts as under way. A rate of 0 is
  // neither, so the scaling ends.
  const bool isShort = (_scaleRate < 0 && y > _scaleTarget) || (_scaleRate > 0 && y < _scaleTarget);
  if (!isShort) return EndScaling();
}

void LanceController::EndScaling() {
  const Vec2 scale = transform().localScale();
  // Sets the exact target, because the last step may have gone past it.
  transform().SetLocalScale(Vec2(scale.x, _scaleTarget));
  _isScaling = false;
  if (_trail) _trail->SetEmitting(false);
  // The callback is taken out before it is called, so it runs once and may itself start a scaling
  // with a new callback.
  if (auto call = std::exchange(_callOnScaleComplete, nullptr)) call();
}

void LanceController::StepSpin() {
  const float before = _spinTurned;
  // Both values are negative, so max picks the smaller turn and the spin cannot overshoot: with 15
  // degrees left and a step of -24, it turns -15.
  const float turn = std::max(_spinRate * Time::fixedDeltaTime(), -(_spinTotal - _spinTurned));
  _spinTurned -= turn;
  if (parent) parent->transform().Rotate(turn);
  // The whole number of turns changes only when a full turn is completed, so the sound plays once
  // for each.
  if (static_cast<int>(before / 360) != static_cast<int>(_spinTurned / 360)) SoundManager::PlaySound("whoosh", false);
  if (_spinTurned < _spinTotal) return;
  SetRotateToForward(true);
  _isSpinning = false;
  // Set before Retract, since a lance already at its retracted scale ends the scaling inside that
  // call and would miss the callback.
  _callOnScaleComplete = [this] { EventSpinAttackComplete.Raise(); };
  Retract(false);
}

// One physics step's share of the row's damage: 50 a second at a step of 0.02 s gives 1.
float LanceController::CalculateDamage() const { return weaponUpgrade().damage * Time::fixedDeltaTime(); }

void LanceController::FixedUpdate() {
  if (_isScaling) {
    const Vec2 scale = transform().localScale();
    transform().SetLocalScale(Vec2(scale.x, scale.y + _scaleRate * Time::fixedDeltaTime()));
    StepScaling();
  }
  if (_isSpinning) StepSpin();
  if (source()) {
    const int tier = weaponUpgrade().tierNumber;
    // Damage can kill others on the list, which then drop off it.
    const std::vector<Ref<Zombie>> attached = _attachedZombies;
    for (const Ref<Zombie>& zombie : attached) {
      // Skipping the dead here, as Touch does, means a kill is reported only by the hit that
      // caused it.
      if (!zombie || zombie->IsDead()) continue;
      zombie->TakeDamage(CalculateDamage(), tier, true);
      if (zombie->IsDead()) MissionTracker::NotifyTracker(MissionTracker::TRACKING_KILLZOMBIE_LANCE_KEY);
    }
  }
  if (sparks) sparks->SetEmitting(_isExtended);
}

void LanceController::Update() {
  if (_renderer && !_sprites.empty()) {
    const auto frame = static_cast<int64_t>(std::nearbyint(Time::time() * FRAMES_A_SECOND));
    // The frame follows from the clock, not from a counter: at 0.25 s the frame is 10, which with
    // four sprites shows index 2.
    _renderer->SetSprite(_sprites[static_cast<size_t>(frame % std::ssize(_sprites))]);
  }
  UpgradeVisuals();
}

void LanceController::UpgradeVisuals() {
  if (!sparks || !source() || !weapon()) return;
  const int level = weapon()->level();
  for (const UpgradeVisuals::UpgradeVisual& look : upgradeVisuals) {
    // Later entries overwrite earlier ones, so the list has to run from low gates to high. With
    // gates 1, 5 and 10, level 7 ends on the colour of the second.
    if (look.levelGate <= level) sparks->SetStartColor(look.colorSwap);
  }
}

void LanceController::Touch(const Contact& contact) {
  if (!_isExtended || !source()) return;
  Node& other = contact.other.node();
  const int tier = weaponUpgrade().tierNumber;
  // A substring match, so any tag containing the word counts; the zombie is then looked up from
  // the node that was touched.
  if (other.tag().find("Zombie") != std::string::npos) {
    Zombie* zombie = Zombie::FindParentZombie(other);
    if (!zombie || zombie->IsDead()) return;
    ParticlePool::InstantiateParticles("FX/ZombieStabFX", zombie->transform().position());
    // Each contact call deals a step's share, on top of what FixedUpdate deals to zombies already
    // attached.
    zombie->TakeDamage(CalculateDamage(), tier, true);
    SoundManager::PlayRandomStabSound();
    if (zombie->IsDead()) {
      MissionTracker::NotifyTracker(MissionTracker::TRACKING_KILLZOMBIE_LANCE_KEY);
    } else {
      AttachZombie(*zombie, contact.point);
    }
    return;
  }
  if (other.tag() != "Destructible") return;
  auto* block = other.GetComponent<Destructible>();
  if (!block) return;
  auto record = std::ranges::find_if(_hitDestructibles,
                                     [block](const HitDestructible& hit) { return hit.destructible.get() == block; });
  const float now = Time::time();
  // Blocks take a full hit rather than a share of a step, so the interval sets the rate. With 0.1
  // s, a block hit at 2.00 is left alone up to and including 2.10.
  if (record != _hitDestructibles.end() && now <= record->timeHit + destructibleDamageInterval) return;
  block->ApplyDamage(source()->GetDestructibleDamage(*block), tier);
  if (Boulder* boulder = Boulder::Instance()) {
    if (block->matType == MaterialType::Wood) {
      boulder->animator().SpawnWoodSparks(contact.point);
    } else {
      boulder->animator().SpawnDestructibleSparks(contact.point);
    }
  }
  if (record != _hitDestructibles.end()) {
    record->timeHit = now;
  } else {
    _hitDestructibles.push_back({block, now});
  }
}

// A zombie that refuses to connect (it has just let go of something) gets no joint that nothing would remove, and
// stays off the list.
void LanceController::AttachZombie(Zombie& zombie, Vec2 point) {
  if (std::ranges::find(_attachedZombies, Ref<Zombie>(zombie)) != _attachedZombies.end()) return;
  // Already held by a joint or otherwise connected, so it gets no second joint, but it joins the
  // list to be drained and is disconnected with the rest on release.
  if (zombie.connected) {
    _attachedZombies.emplace_back(zombie);
    return;
  }
  if (!_rb || !zombie.SetConnected(true)) return;
  _attachedZombies.emplace_back(zombie);
  auto& joint = zombie.node().AddComponent<DistanceJoint>();
  joint.ConnectAt(*_rb, point);
  joint.SetDistance(SKEWER_DISTANCE);
}

void LanceController::ReleaseZombies() {
  for (const Ref<Zombie>& zombie : _attachedZombies) {
    if (zombie) zombie->SetConnected(false);
  }
  _attachedZombies.clear();
}

}  // namespace sv
