/*
 * Moves a number in two phases: a thrown rise under gravity, then a straight flight to a point on
 * the screen. OnEnable resets the motion, so the node can be switched on again after Update has
 * switched it off.
 */
#include "run/display/damage_mover.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/text/world_label.h"
#include "run/display/in_game_screen.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/camera_follow.h"

namespace sv {

SV_COMPONENT(DamageMover);

void DamageMover::Describe(Fields& fields) {
  fields("text", text);
  fields("color", color);
}

void DamageMover::OnEnable() {
  lifeTime = 0;
  initPosition = transform().position();
  velocity = {Random::Range(-3.0f, 3.0f), UP_VELOCITY};
  isFlyingToCorner = false;
  if (CameraFollow* follow = CameraFollow::Instance()) _camera = &follow->cam();
  viewportTarget = Vec2(1);
  if (const auto ui = UIController::instance()) {
    if (const auto screen = ui->screenInGame()) viewportTarget = screen->GetGoalCounterViewport();
  }
}

void DamageMover::SetDamage(int damage) {
  if (text) text->SetText(std::to_string(damage));
}

void DamageMover::Update() {
  const float dt = Time::deltaTime();
  if (!isFlyingToCorner) {
    const Vec2 old = velocity;
    transform().SetPosition(transform().position() + old * dt + Vec2(0.5f, GRAVITY / 2) * dt * dt);
    velocity.y += GRAVITY * dt;
    // A speed of 15 falling by 60 a second is used up after 0.25 s, which is UP_DURATION. The
    // three constants must change together, or the flight starts partway along its path.
    if (velocity.y < 0) {
      initPosition = transform().position();
      isFlyingToCorner = true;
    }
  } else {
    const float t = Clamp01((lifeTime - UP_DURATION) / (TOTAL_LIFETIME - UP_DURATION));
    // Worked out afresh each frame, because the camera moves during the flight.
    const Vec2 target = _camera ? _camera->ViewportToWorld(viewportTarget) : initPosition;
    transform().SetPosition(initPosition + (target - initPosition) * t);
  }
  // The gradient is read backwards, from 1 at birth to 0 at the end.
  if (text) text->SetColor(color.Evaluate(1 - lifeTime));
  if (lifeTime >= TOTAL_LIFETIME) node().SetActive(false);
  lifeTime += dt;
}

}  // namespace sv
