/*
 * Works out the world point only on enabling, so a camera that moves later leaves the node behind.
 * An axis whose flag is off keeps its value, and without a camera nothing moves.
 */
#include "core/components/position_in_viewport.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace sv {

SV_COMPONENT(PositionInViewport);

void PositionInViewport::Describe(Fields& fields) {
  fields("moveX", moveX);
  fields("moveY", moveY);
  fields("targetViewport", targetViewport);
  fields("camera", camera);
}

void PositionInViewport::OnEnable() {
  const Camera* view = camera ? camera.get() : Camera::main();
  if (!view) return;
  const Vec2 target = view->ViewportToWorld(targetViewport);
  const Vec2 position = transform().position();
  transform().SetPosition({moveX ? target.x : position.x, moveY ? target.y : position.y});
}

}  // namespace sv
