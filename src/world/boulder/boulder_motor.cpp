/*
 * Drives the boulder by torque, fuel, jumps, slams and boosts. Each fixed step of a run copies the
 * push state from the input controller, asks for a refuel if the tank is dry, and then either
 * pushes or coasts. A slam starts with a call, is carried on by the fixed steps until the boulder
 * is grounded, and ends in a routine that spreads its blast over several steps. Machine stats set
 * the mass, torque, jump cooldown and fuel, and `Start` applies them. When time stops the velocity
 * is saved, and for a few steps after it resumes sudden jumps away from it are undone.
 */
#include "world/boulder/boulder_motor.h"

#include "core/controllers/state_controller.h"
#include "core/pool/particle_pool.h"
#include "core/tunables/variables.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "liveops/missions/mission_tracker.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/slowmo/slow_mo_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/mount/weapon_targets.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_animator.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/boulder/machine_stats.h"
#include "world/enemies/zombie.h"
#include "world/objects/destructible.h"
#include "world/objects/doomwall.h"

namespace sv {
namespace {

/// Under throttle, a boulder slower than this throws sparks.
constexpr float WHEELSPIN_SPEED = 4;
/// The drone comes at this much fuel, so that the engine never falters.
constexpr float FUEL_RESERVE = 5;
// How far ahead of the boulder, along its heading, the boost effect appears.
constexpr float BOOST_PARTICLES_LEAD = 0.47f;
constexpr int SLAM_PUSH_STEPS = 5;
constexpr int RESUME_CHECK_STEPS = 3;
// A larger change of velocity within one step counts as a jolt and not as normal motion.
constexpr float MAX_RESUME_JOLT = 15;

std::string ToText(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

// Buildings take their joints back when time resumes, which can fling whatever touches them.
Routine UndoJolts(Ref<Body> body, Vec2 safeVelocity) {
  Log::Info("[BoulderMotor] Check Resume Velocity: {}", ToText(safeVelocity));
  for (int step = 0; step < RESUME_CHECK_STEPS; ++step) {
    co_await NextStep();
    // The body can be destroyed or disabled during the wait, so it is tested again after each one.
    if (!body || !body->isActiveAndEnabled()) co_return;
    const Vec2 velocity = body->velocity();
    const Vec2 jolt = velocity - safeVelocity;
    Log::Info("[BoulderMotor] DeltaV: {} {} > {} == {}", Length(jolt), ToText(jolt), ToText(safeVelocity),
              ToText(velocity));
    // A normal change becomes the new reference, so ordinary acceleration does not add up to a
    // jolt. From (20, 0), a reading of (22, 1) is accepted; a following (40, 1) is 18 away, so the
    // body is put back to (22, 1).
    if (Length(jolt) > MAX_RESUME_JOLT) {
      body->SetVelocity(safeVelocity);
    } else {
      safeVelocity = velocity;
    }
  }
}

}  // namespace

SV_COMPONENT(BoulderMotor);

void BoulderMotor::Describe(Fields& fields) {
  fields("frictionMultiplier", frictionMultiplier);
  fields("jumpUpForceMultiplier", jumpUpForceMultiplier);
  fields("pusherMinVel", pusherMinVel);
  fields("pusherMinIntensity", pusherMinIntensity);
  fields("frictionWhilePushing", frictionWhilePushing);
  fields("frictionWhileRolling", frictionWhileRolling);
  fields("playerPusherIntensityVsTime", playerPusherIntensityVsTime);
  fields("endGameBoostForce", endGameBoostForce);
  fields("pusherSlamXDampen", pusherSlamXDampen);
  fields("slamExplosionIntensity", slamExplosionIntensity);
  fields("jumpLevelUnlocked", jumpLevelUnlocked);
  fields("pusherJumpForceUp", pusherJumpForceUp);
  fields("pusherJumpForceRight", pusherJumpForceRight);
  fields("jumpDisconnectZombieChance", jumpDisconnectZombieChance);
  fields("jumpMinCooldown", jumpMinCooldown);
  fields("jumpCoyoteTime", jumpCoyoteTime);
  fields("fuelConsumptionRate", fuelConsumptionRate);
  fields("droneRefuelAnimation", droneRefuelAnimation);
}

void BoulderMotor::OnCreate() {
  _boulder = node().RequireComponent<Boulder>();
  _collider = node().RequireComponent<Collider>();
}

void BoulderMotor::Start() {
  _boulder->input().EventSwipeUp.Subscribe(this, &BoulderMotor::JumpButtonPressed);
  // Without a slow motion controller no velocity is saved, and nothing is corrected.
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->EventTimeStopped.Subscribe(this, &BoulderMotor::OnTimeStopped);
    slowMo->EventTimeResumed.Subscribe(this, &BoulderMotor::OnTimeResumed);
  }
  ApplyMachineStats();
}

Body& BoulderMotor::body() const { return _boulder->rigid2d(); }

// The mass without the machine's stat, also before `Start`. A body of mass 6 with a multiplier of
// 1.5 then gives 4, and 0 is returned while there is no boulder.
float BoulderMotor::defaultMass() const {
  if (_defaultMass > 0) return _defaultMass;
  // Not started yet: the body's mass holds no stat, unless one was applied to it.
  return _boulder ? body().mass() / (massMultiplier > 0 ? massMultiplier : 1) : 0;
}

void BoulderMotor::ApplyMachineStats() {
  massMultiplier = StatRow(MachineStatType::MassMultiplier).primaryValue;
  // Taken once, so that a second application does not multiply the stat in twice.
  if (_defaultMass <= 0) _defaultMass = body().mass();
  body().SetMass(_defaultMass * massMultiplier);
  torqueIntensityMultiplier = StatRow(MachineStatType::TorqueIntensityMultiplier).primaryValue;
  jumpCooldownDuration = StatRow(MachineStatType::JumpCooldown).primaryValue;
  const auto fuel = StatRow(MachineStatType::Fuel);
  // Applying the stats fills the tank and restores all refuels, so a second application during a
  // run gives both back.
  currentFuel = totalFuel = fuel.primaryValue;
  numRefuelsLeft = totalRefuels = RoundToInt(fuel.secondaryValue);
}

void BoulderMotor::Update() {
  if (_jumpCooldown > 0) {
    _jumpCooldown -= Time::deltaTime();
  } else if (!std::exchange(chargeSound, true)) {
    SoundManager::PlaySound("jumpcharge", true);
  }
}

void BoulderMotor::FixedUpdate() {
  if (!StateController::IsGameRunning()) return _boulder->animator().SetFuelTrace(false);
  NoFuelAvalanchePlacement();
  if (isSlamming) AdvanceSlam();

  // Copied once a step. `DoJump` also reads `isReversed`, so a jump leans the way of the last
  // step's push.
  isPushed = _boulder->input().isPushing;
  isReversed = _boulder->input().isReversing;
  // A dry tank calls the drone at once: the throttle does nothing without fuel, so a run with refuels left but an
  // empty tank could never end.
  if (currentFuel <= 0 && !StateController::IsTutorialActive()) TryRefuel();
  // Worked out after the refuel above, so a tank filled in this step drives at once.
  const bool isDriving = isPushed && currentFuel > 0;
  _boulder->animator().SetFuelTrace(isDriving);
  // In the cannon the throttle still winds up and burns fuel, but the exhaust stays off.
  _boulder->animator().EnableExhaust(isDriving && !_boulder->isHeldByCannon());
  isDriving ? Push() : Coast();
}

void BoulderMotor::NoFuelAvalanchePlacement() {
  // The flag is set only once a wall has been moved. Until there is one, each step with no fuel
  // tries again, and after that the wall is not placed a second time.
  if (!isFuelEmpty() || _setAvalancheBehindPlayer) return;
  const LevelController* levels = LevelController::instance();
  if (!levels || !levels->doomwall) return;
  levels->doomwall->SetRightBehindPlayer();
  _setAvalancheBehindPlayer = true;
}

void BoulderMotor::Push() {
  _collider->SetFriction(isBreakingIce ? 0 : frictionWhilePushing->Value() * frictionMultiplier);

  const Curve& intensities = playerPusherIntensityVsTime->Value;
  // The sign of `throttleSeconds` holds the direction of the push, so the product below is
  // negative after a turn and is cut to 0. With a step of 0.02, going from 0.5 to the right into
  // reverse gives a `held` of 0.02.
  const float direction = isReversed ? -1 : 1;
  // A change of direction starts from nothing.
  const float held = std::max(throttleSeconds * direction, 0.0f) + Time::fixedDeltaTime();
  throttleSeconds = direction * std::min(held, intensities.Evaluate(1));

  // A slowly spinning boulder gets a fixed intensity instead of the curve's, however long the
  // throttle has been held.
  const bool isInLowGear = std::abs(body().spin()) < pusherMinVel->Value();
  const float intensity = isInLowGear ? pusherMinIntensity->Value() : intensities.Evaluate(std::abs(throttleSeconds));
  // A push to the right needs a negative, clockwise torque. The mass multiplier is included to
  // make up for the weight that the stat adds.
  body().AddTorque(-direction * intensity * torqueIntensityMultiplier * massMultiplier);

  if (body().speed() < WHEELSPIN_SPEED) _boulder->animator().MakeGroundSparks(_boulder->lastHillContact);
  // A tutorial neither burns fuel nor calls the drone, since while driving `TryRefuel` is reached
  // through `BurnFuel`.
  if (!StateController::IsTutorialActive()) BurnFuel();
}

void BoulderMotor::Coast() {
  _collider->SetFriction(frictionWhileRolling->Value() * frictionMultiplier);
  // The throttle dies away twice as fast as it builds up, so one second of it is gone after half a
  // second. In free flight it is kept, and a push in the same direction after landing goes on from
  // there.
  if (_boulder->grounded || _boulder->isHeldByCannon()) {
    throttleSeconds = MoveTowards(throttleSeconds, 0, 2 * Time::fixedDeltaTime());
  }
}

void BoulderMotor::BurnFuel() {
  const LevelController* levels = LevelController::instance();
  const LevelManager* level = levels ? levels->GetSpawnedLevelManager() : nullptr;
  // Only a level burns fuel; the drone is still called to a low tank without one.
  if (level) {
    // The floor of 0 keeps the last step from leaving a negative tank. With a rate of 2, a level
    // factor of 1.5 and a step of 0.02, each step burns 0.06.
    currentFuel =
        std::max(0.0f, currentFuel - fuelConsumptionRate->Value() * level->fuelConsumptionMod * Time::fixedDeltaTime());
  }
  TryRefuel();
}

void BoulderMotor::TryRefuel() {
  // The fuel arrives at once and does not wait for the animation. The tank is set to full rather
  // than added to: 4 left in a tank of 60 becomes 60, not 64.
  if (currentFuel > FUEL_RESERVE || numRefuelsLeft <= 0) return;
  droneRefuelAnimation->Trigger("refuel");
  --numRefuelsLeft;
  currentFuel = totalFuel;
}

void BoulderMotor::SetThrottleMax() { throttleSeconds = playerPusherIntensityVsTime->Value.endTime(); }

void BoulderMotor::Slam(float force, float explosionRange, float zombieDamage, float destructibleDamage) {
  // A second slam is ignored until the first has reached the ground, so its stored values cannot
  // change on the way down.
  if (isSlamming) return;
  slamForce = force;
  slamExplosionRadius = explosionRange;
  slamExplosionZombieDamage = zombieDamage;
  slamExplosionDestructibleDamage = destructibleDamage;
  body().SetSpin(0);
  // Vertical speed is dropped first, so that a slam during a climb goes down as hard as one during
  // a fall.
  body().SetVelocity({pusherSlamXDampen->Value() * body().velocity().x, 0});
  body().AddImpulse({0, -slamForce});
  SoundManager::PlaySound("lazer1", true);
  isSlamming = true;
}

void BoulderMotor::AdvanceSlam() {
  // The impulse is repeated in every step in the air, so a slam from higher up lands harder. With
  // a force of 10, six such steps and the first impulse add up to 70.
  if (!_boulder->grounded) return body().AddImpulse({0, -slamForce});
  // If the ray finds nothing only the particles are left out; the explosion follows anyway.
  if (const auto ground = _boulder->RaycastToGround()) {
    _boulder->animator().SpawnSlamParticles(ground->point, Boulder::HeadingOf(ground->normal));
  }
  StartRoutine(SlamExplosion());
  isSlamming = false;
}

Routine BoulderMotor::SlamExplosion() {
  // Targets are collected once, around the point of impact, so whatever comes into range later is
  // not hit. They are held as references because they can vanish between steps, hence the test
  // before each use.
  const Vec2 centre = body().position();
  std::vector<Ref<Zombie>> zombies;
  for (Zombie* zombie : ZombiesInRadius(centre, slamExplosionRadius)) zombies.emplace_back(zombie);
  std::vector<Ref<Destructible>> blocks;
  for (Destructible* block : BlocksInRadius(centre, slamExplosionRadius)) blocks.emplace_back(block);
  for (int step = 0; step < SLAM_PUSH_STEPS; ++step) {
    co_await NextStep();
    // Damage falls only in the first step, while the push is repeated in all five.
    if (step == 0) {
      for (const Ref<Zombie>& zombie : zombies) {
        if (zombie) zombie->TakeDamage(slamExplosionZombieDamage, true);
      }
      for (const Ref<Destructible>& block : blocks) {
        if (block) block->ApplyDamage(slamExplosionDestructibleDamage);
      }
    }
    for (const Ref<Zombie>& zombie : zombies) {
      if (!zombie) continue;
      // Pushes away from where the boulder is now, not from the point of impact.
      Zombie::ApplyExplosiveForce(*zombie, body().position(), slamExplosionIntensity->Value());
      zombie->ActivateBuildingGroup();
    }
  }
}

// The share of the cooldown that is left, not the share that has passed: 1 right after a jump and
// 0 when it is over. With 3 of 4 seconds to go it is 0.75.
float BoulderMotor::jumpCooldownProgress() const { return InverseLerp(0, jumpCooldownDuration, _jumpCooldown); }

// With a minimum of 0.5, a jump is allowed again once half of the cooldown has passed.
bool BoulderMotor::canJump() const { return jumpMinCooldown->Value() <= 1 - jumpCooldownProgress(); }

void BoulderMotor::JumpButtonPressed() {
  if (_boulder->dead) return;
  // Just after leaving the ground a jump still counts as having footing, for as long as
  // `jumpCoyoteTime`.
  const bool hasFooting = _boulder->grounded || _boulder->groundedThresholdTimer <= jumpCoyoteTime->Value();
  if (hasFooting && canJump()) DoJump(1, false, true);
  // Raised for a refused jump as well, so a listener cannot take it as proof that the boulder
  // jumped.
  EventSwipeUp.Raise();
}

void BoulderMotor::DoJump(float forceMultiplier, bool /*consumeFuel*/, bool tryDisconnectZombies) {
  LevelController* levels = LevelController::instance();
  // Footing and cooldown are left to the caller; only fuel and the unlocked level are checked
  // here. Without a level controller the jump counts as unlocked.
  if (currentFuel <= 0 || (levels && levels->lastUnlockedLevelNumber() < jumpLevelUnlocked->Value())) return;

  // An early jump is weaker. With half of the cooldown left, a mass multiplier of 1.5 and the
  // other factors at 1, the strength is 0.75. It has to be worked out before the cooldown restarts
  // below, or it would be 0.
  const float strength = massMultiplier * (1 - jumpCooldownProgress()) * jumpUpForceMultiplier * forceMultiplier;
  body().AddImpulse(strength * Vec2(pusherJumpForceRight->Value() * (isReversed ? -1 : 1), pusherJumpForceUp->Value()));
  if (tryDisconnectZombies) _boulder->zombieHandler().DisconnectZombies(jumpDisconnectZombieChance->Value());
  SoundManager::PlaySound("jump", true);
  _boulder->animator().PlayJumpJet();

  if (levels) ++levels->jumpsThisLevel;
  MissionTracker::NotifyTracker(MissionTracker::TRACKING_JUMP_KEY);
  chargeSound = false;
  _jumpCooldown = jumpCooldownDuration;
}

void BoulderMotor::Boost(Vec2 force, bool playBoostParticles) {
  body().AddImpulse(force);
  if (!playBoostParticles) return;
  // Read after the impulse, so the effect points along the new course.
  const Vec2 heading = Normalized(body().velocity());
  ParticlePool::InstantiateParticles("FX/ParticlesBoost", transform().position() + BOOST_PARTICLES_LEAD * heading,
                                     AngleOf(heading));
}

// The impulse does not grow with the mass, so a heavier boulder gains less speed from it.
void BoulderMotor::EndGameBoost() { Boost(Normalized(body().velocity()) * endGameBoostForce->Value(), true); }

void BoulderMotor::OnTimeStopped() {
  safePauseVelocity = body().velocity();
  Log::Info("[BoulderMotor] Storing Velocity: {}", ToText(*safePauseVelocity));
}

void BoulderMotor::OnTimeResumed() {
  // Taking the value out clears it, so a resume without a stop before it does nothing.
  const std::optional<Vec2> saved = std::exchange(safePauseVelocity, std::nullopt);
  if (!saved || !node().activeInHierarchy()) return;
  // The routine runs on the slow motion controller and not on this component, which is why it
  // checks the body for itself.
  if (SlowMoController* slowMo = SlowMoController::instance()) slowMo->StartRoutine(UndoJolts(body(), *saved));
}

}  // namespace sv
