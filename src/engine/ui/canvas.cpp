#include "engine/ui/canvas.h"

#include "engine/base/global.h"
#include "engine/content/fields.h"
#include "engine/device/display.h"
#include "engine/ui/canvas_scaler.h"

namespace sv {
namespace {

struct Canvases {
  Roster<Canvas> live;
  std::vector<Canvas*> sorted;
};

}  // namespace

SV_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) { fields("sortingOrder", _sortingOrder); }

void Canvas::OnEnable() {
  rectTransform().parts.canvas = this;
  Global<Canvases>().live.Add(*this, seat);
  FitToScreen();
}

void Canvas::OnDisable() {
  rectTransform().parts.canvas = nullptr;
  Global<Canvases>().live.Remove(seat);
}

const std::vector<Canvas*>& Canvas::InPaintingOrder() {
  Canvases& canvases = Global<Canvases>();
  canvases.sorted.clear();
  canvases.live.ForEach([&](Canvas& canvas) { canvases.sorted.push_back(&canvas); });
  std::ranges::sort(canvases.sorted, {},
                    [](const Canvas* canvas) { return std::pair(canvas->_sortingOrder, canvas->seat.index); });
  return canvases.sorted;
}

void Canvas::FitAll() {
  Global<Canvases>().live.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

const Canvas& Canvas::root() const {
  const Canvas* outer = node().parent() ? Of(*node().parent()) : nullptr;
  return outer ? outer->root() : *this;
}

void Canvas::FitToScreen() {
  if (&root() != this) return;
  const auto* scaler = node().GetComponent<CanvasScaler>();
  pixelScale = scaler ? scaler->ScaleFor(Display::size()) : 1;
  rectTransform().SetSize(Display::size() / pixelScale);
  transform().SetPose(Display::size() * rectTransform().pivot(), 0);
  transform().SetScale(Vec2(pixelScale));
}

}  // namespace sv
