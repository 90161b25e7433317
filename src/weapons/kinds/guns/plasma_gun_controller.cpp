/*
 * Flies a plasma ball through zombies and blocks until something bursts it. Start launches it and
 * lights the arc, Update runs the fuse and moves the arc, and OnEntered deals the damage and
 * counts the hits. The fuse, the hit budget and the hill all end in Detonate, whose detonated flag
 * keeps the burst to one and stops the other methods from reviving the ball. The slow-motion
 * events switch the arc off and on between OnEnable and OnDisable.
 */
#include "weapons/kinds/guns/plasma_gun_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/line_laser.h"
#include "engine/render/effects/particle_system.h"
#include "run/slowmo/slow_mo_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_upgrade_level.h"
#include "weapons/mount/base_weapon.h"
#include "world/boulder/boulder.h"
#include "world/enemies/zombie.h"
#include "world/objects/boulder_destroyable.h"
#include "world/objects/destructible.h"

namespace sv {

SV_COMPONENT(PlasmaGunController);

void PlasmaGunController::Describe(Fields& fields) {
  fields("timeTillDetonation", timeTillDetonation);
  fields("particles", particles);
  fields("arc", _arc);
  fields("plasmaExplosion", plasmaExplosion);
  fields("circle", circle);
  fields("velocity", velocity);
  fields("hitsUntilDetonation", hitsUntilDetonation);
  fields("arcRadius", arcRadius);
}

void PlasmaGunController::Start() {
  rb = node().GetComponent<Body>();
  if (!rb) return Log::Error("[PlasmaGunController] {} has no body", node().name());
  const Boulder* boulder = Boulder::Instance();
  rb->SetVelocity(boulder ? boulder->rigid2d().velocity() + velocity : Vec2{});
  if (!_arc) return Log::Warning("[PlasmaGunController] {} has no arc", node().name());
  // The laser starts on the rim, so it needs the full diameter to cross the ball: 0.9 for a radius
  // of 0.45.
  _arc->maxRayDistance = 2 * arcRadius;
  if (!detonated) _arc->SetOn(true);
}

void PlasmaGunController::OnEnable() {
  SlowMoController* slowMo = SlowMoController::instance();
  if (!slowMo) return;
  slowMo->EventTimeStopped.Subscribe(this, &PlasmaGunController::OnTimeStopped);
  slowMo->EventTimeResumed.Subscribe(this, &PlasmaGunController::OnTimeResumed);
  _subscribed = true;
}

void PlasmaGunController::OnDisable() {
  // OnEnable may have found no controller to subscribe to; the flag limits the unsubscribing to a
  // subscription really made, and to once.
  if (!std::exchange(_subscribed, false)) return;
  if (SlowMoController* slowMo = SlowMoController::instance()) {
    slowMo->EventTimeStopped.Unsubscribe(this);
    slowMo->EventTimeResumed.Unsubscribe(this);
  }
}

void PlasmaGunController::OnTimeStopped() {
  if (_arc) _arc->SetOn(false);
}

void PlasmaGunController::OnTimeResumed() {
  // A ball that burst while time stood still must not light its arc again.
  if (_arc && !detonated) _arc->SetOn(true);
}

void PlasmaGunController::Update() {
  timeTillDetonation -= Time::deltaTime();
  if (timeTillDetonation < 0 && !detonated) Detonate();
  if (!detonated && Time::deltaTime() > 0) Crackle();
}

void PlasmaGunController::Crackle() {
  if (!_arc || !_arc->isOn()) return;
  const float turn = Random::Range(0.f, 360.f);
  _arc->transform().SetLocalRotation(turn);
  // Puts the laser one radius behind the centre along its own heading, so that the line passes
  // through the centre to the opposite rim.
  _arc->transform().SetLocalPosition(-Direction(turn) * arcRadius);
}

void PlasmaGunController::Detonate() {
  if (detonated) return;
  timeTillDetonation = -1;
  // With its collider off, the burst ball meets nothing more while its node waits for removal.
  if (circle) circle->SetEnabled(false);
  detonated = true;
  if (rb && rb->type() != BodyType::Static) {
    rb->SetVelocity({});
    rb->SetType(BodyType::Static);
  }
  for (const Ref<ParticleSystem>& effect : particles) {
    if (!effect) continue;
    effect->SetEmitting(false);
    effect->node().SetActive(false);
  }
  if (_arc) _arc->node().SetActive(false);
  if (plasmaExplosion) plasmaExplosion->SetActive(true);
  Destroy(node(), BURST_SECONDS);
  SoundManager::PlaySound("plasma_hit", true);
}

// A second cause in the same step finds the ball burst and does nothing.
void PlasmaGunController::OnEntered(Collider& other) {
  if (detonated) return;
  // Until the shot's figures are loaded, a contact neither hurts nor uses up the budget, though
  // the hill below still bursts the ball.
  if (_shot.isLoaded && other.node().GetComponent<BoulderDestroyable>()) {
    if (auto* block = other.node().GetComponent<Destructible>()) {
      block->ApplyDamage(_shot.BlockDamage(block->matType), _shot.tierNumber);
    } else if (auto* zombie = other.node().GetComponent<Zombie>()) {
      zombie->TakeDamage(_shot.damage, _shot.tierNumber, true);
    }
    // Tested before the decrement, so a budget of 2 allows three hits: the first finds 2, the
    // second 1, and the third finds 0 and bursts the ball.
    if (hitsUntilDetonation <= 0) Detonate();
    --hitsUntilDetonation;
  }
  if (!detonated && other.node().tag() == "Hill") Detonate();
}

}  // namespace sv
