/*
 * Keeps a roster of enabled canvases, fits the outermost ones to the screen and paints them
 * through the right view. Nested canvases take their camera from the outermost one, found by
 * root(). FitToScreen stores the size, pose and view that Draw later uses, so it has to run again
 * when the display changes, which FitAll does for all enabled canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/base/global.h"
#include "engine/content/fields.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_scaler.h"

namespace sv {
namespace {

struct Canvases {
  Roster<Canvas> live;
  std::vector<Canvas*> sorted;
};

}  // namespace

SV_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mode", _mode);
  fields("camera", _camera);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  rectTransform().parts.canvas = this;
  Global<Canvases>().live.Add(*this, liveSeat);
  FitToScreen();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  rectTransform().parts.canvas = nullptr;
  Global<Canvases>().live.Remove(liveSeat);
}

void Canvas::Draw(DrawList& list) {
  if (!root().enabled()) return;
  // In this mode the canvas is painted just in the pass of its own camera.
  if (mode() == CanvasMode::Camera && camera() != Global<Stage>().drawingCamera) return;
  // A canvas that covers the screen keeps doing so wherever its camera is drawn from.
  const Affine cameraView = list.view();
  if (mode() != CanvasMode::World) list.SetView(worldToScreen());
  PaintCanvas(*this, list);
  // The list is shared with whatever is drawn next, which expects the camera's view.
  list.SetView(cameraView);
}

// Sorts by camera depth, then by sorting key. The vector is shared, and the next call overwrites
// it.
const std::vector<Canvas*>& Canvas::InPaintingOrder() {
  Canvases& canvases = Global<Canvases>();
  canvases.sorted.clear();
  canvases.live.ForEach([&](Canvas& canvas) {
    if (canvas.root().enabled()) canvases.sorted.push_back(&canvas);
  });
  std::ranges::sort(canvases.sorted, {}, [](const Canvas* canvas) {
    const Camera* camera = canvas->camera();
    return std::pair(camera ? camera->depth() : UNLIMITED, canvas->sortingKey());
  });
  return canvases.sorted;
}

void Canvas::FitAll() {
  Global<Canvases>().live.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

const Canvas& Canvas::root() const {
  const Canvas* outer = node().parent() ? Of(*node().parent()) : nullptr;
  return outer ? outer->root() : *this;
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  FitToScreen();
}

Camera* Canvas::camera() const {
  const Canvas& top = root();
  if (top._mode == CanvasMode::Overlay) return nullptr;
  return top._camera ? top._camera.get() : Camera::main();
}

void Canvas::SetCamera(Camera* camera) {
  _camera = camera;
  FitToScreen();
}

Affine Canvas::worldToScreen() const {
  if (mode() != CanvasMode::World) return root().fittedView;
  return camera() ? camera()->WorldToScreenMatrix() : Affine{};
}

// World canvases and nested ones keep their size and pose. On a 1920 by 1080 display at a
// pixelScale of 2, the canvas measures 960 by 540. If a screen pixel spans 0.01 in the world, the
// scale is 0.02, and 960 * 0.02 = 19.2 covers the whole width.
void Canvas::FitToScreen() {
  if (_mode == CanvasMode::World || &root() != this) return;
  const auto* scaler = node().GetComponent<CanvasScaler>();
  pixelScale = scaler ? scaler->ScaleFor(Display::size()) : 1;
  rectTransform().SetSize(Display::size() / pixelScale);
  const Affine screenToWorld = camera() ? camera()->ScreenToWorldMatrix() : Affine{};
  transform().SetPose(screenToWorld.Point(Display::size() * rectTransform().pivot()), AngleOf(screenToWorld.x));
  transform().SetScale(Vec2(pixelScale * Length(screenToWorld.x)));
  fittedView = screenToWorld.Inverse();
}

}  // namespace sv
