/*
 * Shares the camera of the UI controller's canvas once, at start; without a canvas or a controller
 * it changes nothing.
 */
#include "ui/widgets/canvas_camera_lookup.h"

#include "engine/ui/canvas.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(CanvasCameraLookup);

void CanvasCameraLookup::Start() {
  auto* canvas = node().GetComponentInChildren<Canvas>();
  const auto ui = UIController::instance();
  if (!canvas || !ui) return;
  canvas->SetMode(CanvasMode::Camera);
  canvas->SetCamera(ui->canvas().camera());
}

}  // namespace sv
