/*
 * Writes each factor from the base class into the camera's zoom multiplier, including the 1
 * reported at the start; without a camera the factor is dropped.
 */
#include "debug/run/camera_zoom_slider.h"

#include "engine/prelude.h"
#include "world/boulder/camera_follow.h"

namespace sv {

SV_COMPONENT(CameraZoomSlider);

void CameraZoomSlider::Describe(Fields& fields) {
  DebugScaleSlider::Describe(fields);
  fields("minZoomMultiplier", minZoomMultiplier);
  fields("maxZoomMultiplier", maxZoomMultiplier);
}

void CameraZoomSlider::OnScaleChanged(float scale) {
  if (CameraFollow* camera = CameraFollow::Instance()) camera->zoomMultiplier = scale;
}

}  // namespace sv
