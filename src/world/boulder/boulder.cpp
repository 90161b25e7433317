/*
 * Ties the boulder's components together: it finds them once on creation and hands them out by
 * reference. Each physics step sets the drag, caps the speed, keeps the old velocity and ground
 * state, and only then tests for ground again, so that landings and impacts can be judged against
 * what came before. Each frame runs down the power ball's time. Death hides the boulder at once
 * and ends the run after a delay, while Revive() brings the boulder back.
 */
#include "world/boulder/boulder.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/deferred_calls.h"
#include "core/helpers/scene_instance.h"
#include "core/tunables/variables.h"
#include "economy/booster_type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "run/display/combo_text.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "run/levels/death_condition.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "world/boulder/boulder_animator.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_motor.h"
#include "world/boulder/boulder_sound_controller.h"
#include "world/boulder/boulder_zombie_handler.h"
#include "world/boulder/machine_stats.h"
#include "world/objects/collectible.h"

namespace sv {
namespace {

constexpr float DEATH_BLAST_RADIUS = 15;
/// Ramming a block shakes the camera this much a step, at this lead in speed or more.
constexpr float RAM_TRAUMA = 0.06f;
constexpr float FULL_RAM_SPEED = 5;

// The layers narrow the physics query and IsGround() then checks the tag, so in the queries below
// ground must have both. Contacts are judged by tag alone.
LayerMask GroundLayers() { return LayerMask::Of({"Hill", "Destructible"}); }

bool IsGround(const Collider& collider) {
  const std::string& tag = collider.node().tag();
  return tag == "Hill" || tag == "Destructible";
}

}  // namespace

SV_COMPONENT(Boulder);

Boulder* Boulder::Instance() { return SceneInstance<Boulder>(); }

void Boulder::Describe(Fields& fields) {
  fields("maxVelocity", maxVelocity);
  fields("maxAngularVelocity", maxAngularVelocity);
  fields("rBodyAngularDrag", rBodyAngularDrag);
  fields("minGroundFXVelocity", minGroundFXVelocity);
  fields("groundedRadius", groundedRadius);
  fields("groundedCeilingAngle", groundedCeilingAngle);
  fields("cannonDamageDuration", cannonDamageDuration);
  fields("cannonLaunchFx", cannonLaunchFx);
  fields("linkedObjects", linkedObjects);
  fields("noRotateParent", noRotateParent);
  fields("phrases", phrases);
  fields("minAirTime", minAirTime);
  fields("maxAirTime", maxAirTime);
  fields("minCoinReward", minCoinReward);
  fields("maxCoinReward", maxCoinReward);
  fields("powerBallDuration", powerBallDuration);
  fields("powerBallFx", _powerBallFx);
}

// ShowLandingCombo() picks a phrase at random, which needs at least one to pick from.
void Boulder::Validate() {
  if (phrases.empty()) throw std::runtime_error("the landing combo needs a phrase");
}

void Boulder::OnCreate() {
  _rigid2d = node().RequireComponent<Body>();
  _motor = node().RequireComponent<BoulderMotor>();
  _zombieHandler = node().RequireComponent<BoulderZombieHandler>();
  _animator = node().RequireComponent<BoulderAnimator>();
  // Sought among the children and not required, unlike the rest, so soundController() may be
  // called only where such a child exists.
  _soundController = node().GetComponentInChildren<BoulderSoundController>();
  _input = node().RequireComponent<BoulderInputController>();
  _weapons = node().RequireComponent<BoulderWeaponController>();
}

// These references hold only after OnCreate() has run, and parent() further needs the boulder not
// to be a root node.
Body& Boulder::rigid2d() const { return *_rigid2d; }
BoulderMotor& Boulder::motor() const { return *_motor; }
BoulderZombieHandler& Boulder::zombieHandler() const { return *_zombieHandler; }
BoulderAnimator& Boulder::animator() const { return *_animator; }
BoulderSoundController& Boulder::soundController() const { return *_soundController; }
BoulderInputController& Boulder::input() const { return *_input; }
BoulderWeaponController& Boulder::weapons() const { return *_weapons; }
Node& Boulder::parent() const { return *node().parent(); }

void Boulder::Start() {
  rigid2d().SetAngularDrag(rBodyAngularDrag->Value());
  ApplyMachineStats();
  LevelController* level = LevelController::instance();
  // Boosters may have been activated before or after this point. If before, they are checked now;
  // if not, the power ball starts switched off and the event brings the check later.
  if (level && level->HasActiveBoosters()) return CheckPowerBall();
  powerBallSeconds = 0;
  _powerBallFx->SetActive(false);
  if (level) level->EventBoostersActivate.Subscribe(this, &Boulder::CheckPowerBall);
}

void Boulder::ApplyMachineStats() {
  coinPickupMultiplier = StatRow(MachineStatType::CoinMultiplier).primaryValue;
  _destructibleDamage = StatRow(MachineStatType::PassiveDamage).primaryValue;
}

void Boulder::CheckPowerBall() {
  LevelController* level = LevelController::instance();
  if (!level) return;
  // One check is enough for a run, so the subscription ends here.
  level->EventBoostersActivate.Unsubscribe(this);
  // Each of the two doubles the damage's duration, the run's booster and the permanent upgrade alike.
  const int boosters = static_cast<int>(level->IsBoosterActive(BoosterType::DamageDoubler)) +
                       static_cast<int>(level->IsBoosterActive(BoosterType::DamageDoublerUpgrade));
  if (boosters > 0) {
    Log::Info("Activating Powerball!");
    // With a duration of 10, one booster gives 10 seconds and both give 20. The time is set, not
    // added to what is left.
    powerBallSeconds = powerBallDuration->Value() * static_cast<float>(boosters);
  }
  _powerBallFx->SetActive(isPowerBallActive());
}

void Boulder::Update() {
  // Set back here and in FixedUpdate(), so that the node stays upright both in drawn frames and in
  // physics steps.
  noRotateParent->transform().SetRotation(0);
  // Tested before and after the countdown, so that EndPowerBall() runs once, in the frame where
  // the time runs out.
  if (!isPowerBallActive()) return;
  powerBallSeconds -= Time::deltaTime();
  if (!isPowerBallActive()) EndPowerBall();
}

// Switches off the run's booster only; DamageDoublerUpgrade is left as it is in the level. The
// screen and the level may each be absent.
void Boulder::EndPowerBall() {
  _powerBallFx->SetActive(false);
  const Ref<UIController> ui = UIController::instance();
  if (const Ref<InGameScreen> display = ui ? ui->screenInGame() : nullptr) {
    display->DisableBoosterUI(BoosterType::DamageDoubler);
  }
  if (LevelController* level = LevelController::instance()) level->DeactivateBooster(BoosterType::DamageDoubler);
}

void Boulder::FixedUpdate() {
  noRotateParent->transform().SetRotation(0);
  ApplyDrag();
  LimitSpeed();
  // Taken after the cap and before the new ground test. OnContact() hands both old values to the
  // screen shake, since by then the body's own velocity may already have changed.
  prevVelocity = rigid2d().velocity();
  prevGrounded = grounded;
  const float step = Time::fixedDeltaTime();
  if (cannonDamageTimeLeft > 0) cannonDamageTimeLeft -= step;

  grounded = TouchesGround();
  // Seconds since the boulder last touched ground. A fast enough ground contact in OnContact()
  // also sets it to zero.
  groundedThresholdTimer = grounded ? 0 : groundedThresholdTimer + step;
  if (!grounded) {
    // Flight time adds up until the first grounded step after it, when Land() reads and clears it.
    // Further grounded steps do not count as landings.
    airTime += step;
  } else if (!prevGrounded) {
    Land();
  }
}

// The drag of a zombie that grabs on builds up, and is gone at once when it lets go.
void Boulder::ApplyDrag() {
  const float target = rBodyAngularDrag->Value() + zombieHandler().ComputeAngularDragModifier();
  // Rises by one unit a second: with a base of 0.5 and a zombie adding 2, going from 0.5 to 2.5
  // takes 2 seconds, or 100 steps of 0.02. When the zombie's share goes, the clamp cuts it back to
  // 0.5 in the same step. The linear drag below has no such build-up.
  currentAngularDrag = Clamp(currentAngularDrag + Time::fixedDeltaTime(), 0, target);
  rigid2d().SetAngularDrag(currentAngularDrag);
  rigid2d().SetDrag(zombieHandler().ComputeDragModifier());
}

void Boulder::LimitSpeed() {
  Body& body = rigid2d();
  const float speed = maxVelocity->Value();
  const float spin = maxAngularVelocity->Value();
  // Each axis is capped by itself, so a diagonal may be faster than the limit: with 30, up to
  // about 42.
  body.SetVelocity({Clamp(body.velocity().x, -speed, speed), Clamp(body.velocity().y, -speed, speed)});
  body.SetSpin(Clamp(body.spin(), -spin, spin));
}

bool Boulder::TouchesGround() {
  const Vec2 centre = rigid2d().position();
  Physics::OverlapCircle(centre, groundedRadius, GroundLayers(), nearby);
  return std::ranges::any_of(nearby, [&](const Hit& hit) {
    // The angle runs from straight up to the touched point, and a cone around up is not ground.
    // With a ceiling angle of 120, a point 20 degrees from up is refused, while a wall at 90 or
    // the floor at 180 counts.
    return IsGround(*hit.collider) && std::abs(SignedAngle({0, 1}, hit.point - centre)) > groundedCeilingAngle / 2;
  });
}

void Boulder::Land() {
  // Must come before the reset, because the reward is worked out from airTime. Short hops and
  // landings outside a run show no combo but still raise the event.
  if (StateController::IsGameRunning() && airTime > minAirTime) ShowLandingCombo();
  airTime = 0;
  EventLanded.Raise();
}

void Boulder::ShowLandingCombo() const {
  // With air times from 1 to 3 seconds and rewards from 10 to 50, a flight of 2 seconds gives a
  // share of 0.5 and 30 coins.
  const float share = InverseLerp(minAirTime, maxAirTime, airTime);
  const int coins = ToInt(Lerp(static_cast<float>(minCoinReward), static_cast<float>(maxCoinReward), share));
  const std::string phrase = SVLocalization::GetTranslation(Random::Pick(phrases));
  const Ref<UIController> ui = UIController::instance();
  const Ref<InGameScreen> display = ui ? ui->screenInGame() : nullptr;
  if (display && display->comboText) display->comboText->Show(phrase, coins, true);
}

void Boulder::OnContact(const Contact& contact) {
  // An earlier contact of the same step may have killed it.
  if (dead) return;
  const float speed = rigid2d().speed();
  // A slower contact leaves the last point and normal as they were. RotateToForward reads that
  // normal, so it keeps the slope of the last fast contact.
  if (IsGround(contact.other) && speed > minGroundFXVelocity->Value()) {
    animator().TryScreenShake(prevVelocity, contact.normal, prevGrounded);
    lastHillContact = contact.point;
    lastHillNormal = contact.normal;
    groundedThresholdTimer = 0;
    animator().SpawnHillParticles(lastHillContact);
  }

  const std::string& tag = contact.other.node().tag();
  if (tag == "Zombie") {
    zombieHandler().HitZombie(contact);
  } else if (tag == "Destructible") {
    const Body* block = contact.other.body();
    animator().SpawnDestructibleSparks(contact.point);
    // A block without a body counts as standing still. At speed 8 against a block at 5 the lead is
    // 3, which gives 0.6 of the full shake, 0.036; a block that is faster than the boulder gives
    // none.
    animator().Shake(RAM_TRAUMA * Clamp01((speed - (block ? block->speed() : 0)) / FULL_RAM_SPEED));
  }
}

void Boulder::OnEntered(Collider& other) {
  if (!other.isTrigger() || other.node().tag() != "Collectable") return;
  if (auto* coin = other.node().GetComponent<Collectible>()) coin->Pickup();
}

float Boulder::CalcVelocityDirection() const { return HeadingOf(rigid2d().velocity()); }

// Looks at the first hit alone: if that lacks a ground tag, the answer is none, even with ground
// further down.
std::optional<Hit> Boulder::RaycastToGround() const {
  const auto hit = Physics::Raycast(rigid2d().position(), {0, -1}, UNLIMITED, GroundLayers());
  return hit && IsGround(*hit->collider) ? hit : std::nullopt;
}

void Boulder::SetHeldByCannon(bool isHeldNow) {
  // Repeating the present state does nothing, so each event marks a real change.
  if (std::exchange(isHeld, isHeldNow) == isHeldNow) return;
  if (!isHeld) return EventCannonReleased.Raise();
  // Cleared before the event, so that its listeners find the slam already over.
  motor().isSlamming = false;
  EventCannonHeld.Raise();
}

void Boulder::SetDead(bool /*playHaptic*/, float delay, DeathCondition deathCondition) {
  // The first death counts; later ones change neither the cause nor the delay.
  if (dead || !StateController::IsGameRunning()) return;
  dead = true;
  animator().Shake(1);
  BoulderSoundController::MuteEngine(true);
  ExplodeBoulder();

  // Being caught by the avalanche with an empty tank is reported as running out of fuel. Other
  // causes stand, whatever the fuel.
  const bool ranDry = deathCondition == DeathCondition::Avalanche && motor().currentFuel == 0;
  EndRunAfter(delay, ranDry ? DeathCondition::OutOfFuel : deathCondition);
}

void Boulder::EndRunAfter(float delay, DeathCondition condition) const {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  // Recorded now, not when the delay is over, so it is the fuel at the moment of death.
  levels->deathFuelLevel = motor().currentFuel;
  // The call is given to the level controller, not to the boulder, whose node ExplodeBoulder() has
  // just switched off.
  CallInSeconds(*levels, delay, [levels, condition] {
    // A run that ended meanwhile keeps its ending.
    if (!StateController::IsGameRunning() || levels->hasGameEnded) return;
    levels->deathCondition = condition;
    levels->GameOver();
  });
}

void Boulder::ExplodeBoulder() {
  const Vec2 position = transform().position();
  SoundManager::PlaySound("explosion_large", true);
  // Without the template only the particles are missing; the sound, the hiding and the blast's
  // kills still happen.
  if (const Node* blast = Content::FindTemplate("FX/ParticlesBoulderKill")) Instantiate(*blast, {.position = position});
  SetVisible(false);
  if (LevelController* levels = LevelController::instance()) {
    levels->KillAndExplodeAllNearbyZombies(position, DEATH_BLAST_RADIUS);
  }
}

void Boulder::Revive() {
  SetVisible(true);
  EnablePhysics();
  // Cleared last, so that OnContact() ignores contacts until the node and its physics are back.
  dead = false;
}

// The linked objects are switched along with the boulder's own node, and empty entries are
// skipped.
void Boulder::SetVisible(bool isVisible) {
  node().SetActive(isVisible);
  for (const Ref<Node>& linked : linkedObjects) {
    if (linked) linked->SetActive(isVisible);
  }
}

void Boulder::SetSimulated(bool isSimulated) {
  // Inactive children are included, or a part that is switched on later would still have its old
  // setting.
  for (Body* body : node().GetComponentsInChildren<Body>(Include::Inactive)) body->SetSimulated(isSimulated);
}

}  // namespace sv
