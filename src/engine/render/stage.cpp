#include "engine/render/stage.h"

#include "engine/base/faults.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace sv {

void Stage::BuildFrame() {
  SortCameras();
  picture.Reset(Display::size(), cameras.empty() ? Color::Black() : cameras.front()->background(), renderScale);
  for (const Camera* camera : cameras) {
    picture.SetView(camera->WorldToScreenMatrix());
    visibleLayers = camera->cullingMask();
    drawingCamera = camera;
    DrawSorted(renderers, picture);
  }
  picture.SetView({});
  drawingCamera = nullptr;
  visibleLayers = LayerMask::All();
  DrawSorted(renderers, picture, [](const Renderer& renderer) { return renderer.isOverlay(); });
}

void Stage::DrawSorted(Roster<Renderer>& members, DrawList& list) {
  const Rect area = list.VisibleArea();
  DrawSorted(members, list, [&](Renderer& renderer) {
    return visibleLayers.Contains(renderer.node().layer()) && renderer.MayShowIn(area) && !renderer.isOverlay();
  });
}

void Stage::SortCameras() {
  // By insertion, because the standard stable sort allocates.
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->depth(), {}, &Camera::depth), next, next + 1);
  }
}

template <class Filter>
void Stage::DrawSorted(Roster<Renderer>& members, DrawList& list, Filter isWanted) {
  const size_t first = queue.size();
  members.ForEach([&](Renderer& renderer) {
    if (isWanted(renderer)) queue.push_back({renderer.sortingKey(), &renderer});
  });
  std::sort(queue.begin() + first, queue.end(), [](const Queued& a, const Queued& b) { return a.key < b.key; });

  Masking masking = Masking::None;
  for (size_t i = first; i < queue.size(); ++i) {
    Renderer& renderer = *queue[i].renderer;
    SwitchMasking(std::exchange(masking, renderer.masking()), renderer.masking(), list);
    Faults::Guard(&renderer, [&] { renderer.Draw(list); });
  }
  SwitchMasking(masking, Masking::None, list);
  queue.resize(first);
}

void Stage::SwitchMasking(Masking from, Masking to, DrawList& list) {
  if (from == to) return;
  if (from != Masking::None) list.PopMask();
  if (to == Masking::None) return;
  list.BeginMask();
  masks.ForEach([&](const SpriteMask& mask) { mask.Draw(list); });
  list.EndMask(to == Masking::Inside);
}

}  // namespace sv
