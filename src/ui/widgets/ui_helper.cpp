/*
 * Goes by way of the screen: the world camera yields a screen point, which the canvas turns into a
 * position of its own.
 */
#include "ui/widgets/ui_helper.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace sv {

Vec2 UIHelper::ScreenToCanvasPoint(Vec2 screenPoint, const Canvas& canvas) { return canvas.ScreenToWorld(screenPoint); }

Vec2 UIHelper::WorldToCanvasPoint(const Camera& worldCamera, Vec2 worldPosition, const Canvas& canvas) {
  return ScreenToCanvasPoint(worldCamera.WorldToScreen(worldPosition), canvas);
}

}  // namespace sv
