/*
 * Shifts its node against the camera's travel since Start: at 0.01, a camera 100 metres on moves
 * it by -1.
 */
#include "world/boulder/followers/background_move.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace sv {
namespace {

Vec2 CameraPosition() {
  const Camera* camera = Camera::main();
  return camera ? camera->transform().position() : Vec2(0);
}

}  // namespace

SV_COMPONENT(BackgroundMove);

void BackgroundMove::Describe(Fields& fields) { fields("offset", offset); }

void BackgroundMove::Start() {
  initCamPos = CameraPosition();
  initPos = transform().localPosition();
}

// Worked out from the starting positions rather than added up, so no error builds up over frames.
void BackgroundMove::Update() { transform().SetLocalPosition(initPos - (CameraPosition() - initCamPos) * offset); }

}  // namespace sv
