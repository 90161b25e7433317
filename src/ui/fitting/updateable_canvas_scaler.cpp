/*
 * Has the canvas, which must be on the same node, fitted at once.
 */
#include "ui/fitting/updateable_canvas_scaler.h"

#include "engine/ui/canvas.h"

namespace sv {

SV_COMPONENT(UpdateableCanvasScaler);

void UpdateableCanvasScaler::ForceUpdate() { node().RequireComponent<Canvas>().FitToScreen(); }

}  // namespace sv
