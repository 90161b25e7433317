/*
 * Keeps the camera's real position apart from its shake, so that shaking does not leak into
 * scrolling. Update works out the offset and turns the camera, but the offset reaches the
 * transform only with the next SetPosition.
 */
#include "map/moveable_camera.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace sv {

SV_COMPONENT(MoveableCamera);

void MoveableCamera::Describe(Fields& fields) {
  fields("shakeAmount", shakeAmount);
  fields("shakeRotation", shakeRotation);
  fields("shakeDecayRate", shakeDecayRate);
  fields("shakeSpeedMultiplier", shakeSpeedMultiplier);
  fields("shakeTrauma", _shakeTrauma);
}

void MoveableCamera::OnCreate() {
  _camera = node().GetComponent<Camera>();
  unmodifiedPosition = transform().position();
}

Camera& MoveableCamera::camera() const {
  if (!_camera) throw ContentError("the hub's camera has no Camera");
  return *_camera;
}

void MoveableCamera::SetShakeTrauma(float trauma) { _shakeTrauma = Clamp01(trauma); }

void MoveableCamera::SetPosition(Vec2 position) {
  unmodifiedPosition = position;
  transform().SetPosition(position + shakeOffset);
}

void MoveableCamera::Update() {
  if (_shakeTrauma <= 0) return;
  const float t = _shakeTrauma;
  const float now = Time::time() * shakeSpeedMultiplier;
  // Squaring makes the shake fade softly: a trauma of 0.5 shakes at a quarter of full strength.
  const float strength = t * t;
  // Noise from 0 to 1 is stretched to -1 to 1. The different first arguments let the axes move
  // independently.
  shakeOffset = {shakeAmount.x * strength * (2 * PerlinNoise(100, now) - 1),
                 shakeAmount.y * strength * (2 * PerlinNoise(200, now) - 1)};
  transform().SetLocalRotation(shakeRotation * strength * (2 * PerlinNoise(400, now) - 1));
  _shakeTrauma = std::max(t - Time::deltaTime() * shakeDecayRate, 0.0f);
  // Later updates return early, so the rest pose has to be restored here.
  if (_shakeTrauma <= 0) {
    shakeOffset = Vec2(0);
    transform().SetLocalRotation(0);
  }
}

}  // namespace sv
