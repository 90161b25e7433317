/*
 * Binds the canvas to whichever camera is the main one at start; nothing here follows a later
 * switch.
 */
#include "ui/widgets/attach_camera_to_canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace sv {

SV_COMPONENT(AttachCameraToCanvas);

void AttachCameraToCanvas::Start() { node().RequireComponent<Canvas>().SetCamera(Camera::main()); }

}  // namespace sv
