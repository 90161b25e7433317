/*
 * Measures the screen itself, without a `CanvasSettings`, and needs a camera on its node once an
 * entry matches. With entries for 2 and 0.6, an aspect of 0.5625 takes the size of the second.
 */
#include "ui/fitting/camera_aspect_sizer.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "ui/fitting/aspect.h"

namespace sv {

SV_COMPONENT(CameraAspectSizer);

void CameraAspectSizer::ScalerSettings::Describe(Fields& fields) {
  fields("maxAspect", maxAspect);
  fields("size", size);
}

void CameraAspectSizer::Describe(Fields& fields) { fields("settings", _settings); }

void CameraAspectSizer::Resize() {
  if (const auto* chosen = ChooseForAspect(_settings, MeasureScreenAspect("CameraAspectSizer"))) {
    node().RequireComponent<Camera>().SetOrthographicSize(chosen->size);
  }
}

}  // namespace sv
