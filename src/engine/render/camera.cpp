/*
 * Lists the enabled cameras with the stage and maps points between screen, viewport and world.
 * Both directions rest on ScreenToWorldMatrix, built anew from the node, the size and the display
 * on each call.
 */
#include "engine/render/camera.h"

#include "engine/device/display.h"
#include "engine/prelude.h"
#include "engine/render/stage.h"

namespace sv {

SV_COMPONENT(Camera);

Camera* Camera::main() {
  const std::vector<Camera*>& cameras = Global<Stage>().cameras;
  return cameras.empty() ? nullptr : std::ranges::min(cameras, {}, &Camera::depth);
}

void Camera::Describe(Fields& fields) {
  fields("size", _size);
  fields("depth", _depth);
  fields("cullingMask", _cullingMask);
  fields("background", _background);
}

void Camera::OnEnable() { Global<Stage>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Global<Stage>().cameras, this); }

float Camera::aspect() const { return Display::aspect(); }

Affine Camera::ScreenToWorldMatrix() const {
  // The step in the world for one pixel to the right: at size 6 on a screen 1200 pixels high, 12 /
  // 1200 = 0.01. The origin then puts the screen's centre on the node.
  const Vec2 pixel = transform().right() * (2 * _size / Display::size().y);
  Affine matrix{pixel, Perpendicular(pixel)};
  matrix.origin = transform().position() - matrix.Vector(Display::size() * 0.5f);
  return matrix;
}

Vec2 Camera::ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * Display::size()); }

Vec2 Camera::WorldToViewport(Vec2 point) const { return WorldToScreen(point) / Display::size(); }

Rect Camera::VisibleArea() const { return ScreenToWorldMatrix().Bounds({Vec2(0), Display::size()}); }

}  // namespace sv
