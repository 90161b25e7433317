/*
 * In each late update, projects the world object's position through a camera onto the canvas and
 * moves this node there.
 */
#include "ui/widgets/match_world_to_canvas.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/ui_helper.h"

namespace sv {

SV_COMPONENT(MatchWorldToCanvas);

void MatchWorldToCanvas::Describe(Fields& fields) {
  fields("worldObject", worldObject);
  fields("worldObjectCamera", worldObjectCamera);
}

void MatchWorldToCanvas::LateUpdate() {
  // Nothing here turns the node on again, so whoever brings the object back must reactivate it.
  if (!worldObject || !worldObject->activeInHierarchy()) return node().SetActive(false);
  const Ref<Camera> camera = worldObjectCamera ? worldObjectCamera : Ref(Camera::main());
  transform().SetPosition(
      UIHelper::WorldToCanvasPoint(*camera, worldObject->transform().position(), *Ref(Canvas::Of(node()))));
}

}  // namespace sv
