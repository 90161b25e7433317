/*
 * Moves the camera toward a goal point on each physics step. AdjustFraming eases the offsets and
 * the zoom toward curves read at the body's velocity, Shake turns trauma into an offset and a
 * roll, and Chase then takes a capped step toward the goal and adds the shake. The goal is the
 * followed node plus the offsets, or a fixed point after SetTargetPosition. Without a body the
 * framing stays as it is; without an active node to follow, the camera does not chase.
 */
#include "world/boulder/camera_follow.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/scene_instance.h"
#include "engine/physics/body.h"
#include "engine/physics/interpolated.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(CameraFollow);

CameraFollow* CameraFollow::Instance() { return SceneInstance<CameraFollow>(); }

void CameraFollow::Describe(Fields& fields) {
  fields("follow", follow);
  fields("maxMoveSpeed", maxMoveSpeed);
  fields("moveAcceleration", moveAcceleration);
  fields("shakeAmount", shakeAmount);
  fields("shakeRotation", shakeRotation);
  fields("shakeDecayRate", shakeDecayRate);
  fields("shakeSpeedMultiplier", shakeSpeedMultiplier);
  fields("designedAspectRatio", designedAspectRatio);
  fields("cameraZoomInertia", cameraZoomInertia);
  fields("cameraZoomCurve", cameraZoomCurve);
  fields("cameraXOffsetCurve", cameraXOffsetCurve);
  fields("cameraYOffsetCurve", cameraYOffsetCurve);
}

void CameraFollow::OnCreate() {
  _cam = node().RequireComponent<Camera>();
  if (follow) _rb2 = follow->GetComponent<Body>();
}

// The tutorial opens on the boulder, with no chase to catch up.
void CameraFollow::OnEnable() {
  if (!follow || !StateController::IsTutorialActive()) return;
  JumpTo(follow->transform().position());
  xOffset = cameraXOffsetCurve.Value().Evaluate(0);
  yOffset = cameraYOffsetCurve.Value().Evaluate(0);
  moveSpeed = maxMoveSpeed;
}

Camera& CameraFollow::cam() const { return *_cam; }

void CameraFollow::FixedUpdate() {
  if (_rb2) AdjustFraming();
  if (_shakeTrauma > 0) Shake();
  if (follow && follow->activeInHierarchy()) Chase();
}

void CameraFollow::AdjustFraming() {
  const Vec2 velocity = _rb2->velocity();
  const float speed = Length(velocity);
  // The part of the remaining gap closed in this step: 0.02 seconds at an inertia of 5 closes a
  // tenth.
  const float share = Time::fixedDeltaTime() * cameraZoomInertia.Value();
  xOffset = Lerp(xOffset, Sign(velocity.x) * cameraXOffsetCurve.Value().Evaluate(speed), share);
  yOffset = Lerp(yOffset, cameraYOffsetCurve.Value().Evaluate(velocity.y), share);

  const Curve& zoom = cameraZoomCurve.Value();
  if (zoom.keys.empty()) return;
  _cam->SetOrthographicSize(Lerp(_cam->orthographicSize(), zoom.Evaluate(speed) * zoomMultiplier, share));
}

void CameraFollow::Shake() {
  const float strength = _shakeTrauma * _shakeTrauma;
  const auto wobble = [&](float track) {
    // Maps noise from 0..1 to -1..1. Each caller's own track keeps the two axes and the roll from
    // moving in unison.
    return strength * (2 * PerlinNoise(track, Time::time() * shakeSpeedMultiplier) - 1);
  };
  shakeOffset = shakeAmount * Vec2(wobble(100), wobble(200));
  transform().SetRotation(shakeRotation * wobble(400));
  // Lowered after use, so the last shake runs on at most one step's decay and leaves next to no
  // offset or roll behind.
  _shakeTrauma = std::max(0.0f, _shakeTrauma - Time::fixedDeltaTime() * shakeDecayRate);
}

void CameraFollow::Chase() {
  if (moveSpeed < maxMoveSpeed) moveSpeed += moveAcceleration;
  if (isFollowingObject) {
    // An aspect of 4.33 doubles the look-ahead authored for 2.165; the height offset is not
    // scaled.
    followPosition = follow->transform().position() + Vec2(xOffset * _cam->aspect() / designedAspectRatio, yOffset);
  }
  // The current position still holds the last step's shake, which the chase works off along with
  // the distance.
  transform().SetPosition(MoveTowards(transform().position(), followPosition, moveSpeed) + shakeOffset);
}

void CameraFollow::JumpTo(Vec2 position) {
  // Only the position jumps: the target stays, so an enabled camera chases it from here on the
  // next step.
  transform().SetPosition(position);
  if (auto* smoothing = node().GetComponent<Interpolated>()) smoothing->Snap();
}

void CameraFollow::SnapToBoulder() {
  if (const Boulder* boulder = Boulder::Instance()) JumpTo(boulder->transform().position());
}

void CameraFollow::SetCameraAtGoal() {
  const LevelController* levels = LevelController::instance();
  if (const Node* finish = levels ? levels->finishLine() : nullptr) JumpTo(finish->transform().position());
}

void CameraFollow::SetTargetPosition(Vec2 position) {
  isFollowingObject = false;
  followPosition = position;
}

void CameraFollow::SetTarget(Node& target) {
  follow = target;
  // The first body found stays the source of speed for the framing, even when another node is
  // followed.
  if (!_rb2) _rb2 = target.GetComponent<Body>();
  isFollowingObject = true;
}

}  // namespace sv
