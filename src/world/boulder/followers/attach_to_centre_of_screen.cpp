/*
 * Follows the main camera in each frame, and stays put without one.
 */
#include "world/boulder/followers/attach_to_centre_of_screen.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace sv {

SV_COMPONENT(AttachToCentreOfScreen);

void AttachToCentreOfScreen::Describe(Fields& fields) {
  fields("lerpSpeed", lerpSpeed);
  fields("yOffset", yOffset);
}

void AttachToCentreOfScreen::Update() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vec2 centre = camera->transform().position();
  // Each frame closes a share of the vertical gap: at a speed of 5, a frame of 0.02 seconds covers
  // a tenth.
  transform().SetPosition(
      {centre.x, Lerp(transform().position().y, centre.y + yOffset, Time::deltaTime() * lerpSpeed)});
}

}  // namespace sv
