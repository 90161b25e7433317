/*
 * Builds each frame's draw list: for the cameras by rising depth it queues the renderers in view,
 * sorts them by key and draws them, and then does the same for the overlays. A renderer that stays
 * put is filed in `resting` under the cells its bounds touch, so that an ordinary view asks only
 * the resting ones near it; `Wake` has to take it out once it moves. `queue` is a stack, so that a
 * renderer can call `DrawSorted` for members of its own while it is being drawn. Masks are drawn
 * anew from their roster when the masking switches.
 */
#include "engine/render/stage.h"

#include "engine/base/faults.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

/// In metres: a few crates across, a fraction of a view.
constexpr float CELL_SIZE = 8;
/// One that touches more cells than this is larger than the view and is asked each frame.
constexpr int MOST_CELLS = 16;
/// A view that covers more than this, far out of the ordinary, looks at every resting renderer instead.
constexpr int MOST_LOOKED_CELLS = 4096;

struct CellSpan {
  int left, bottom, right, top;

  explicit CellSpan(const Rect& rect)
      : left(FloorToInt(rect.min.x / CELL_SIZE)),
        bottom(FloorToInt(rect.min.y / CELL_SIZE)),
        right(FloorToInt(rect.max.x / CELL_SIZE)),
        top(FloorToInt(rect.max.y / CELL_SIZE)) {}

  // In double, because the count for very large bounds would overflow an int.
  double count() const { return (static_cast<double>(right) - left + 1) * (static_cast<double>(top) - bottom + 1); }

  template <class Visit>
  void ForEach(Visit&& visit) const {
    // Bounds from -1 to 9 metres touch columns -1 to 1. The casts keep a negative row from
    // spilling its sign into the column's half of the key.
    for (int x = left; x <= right; ++x) {
      for (int y = bottom; y <= top; ++y)
        visit(static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y));
    }
  }
};

bool IsFinite(const Rect& rect) { return sv::IsFinite(rect.min) && sv::IsFinite(rect.max); }

}  // namespace

void Stage::BuildFrame() {
  SortCameras();
  picture.Reset(Display::size(), cameras.empty() ? Color::Black() : cameras.front()->background(), renderScale);
  for (const Camera* camera : cameras) {
    picture.SetView(camera->WorldToScreenMatrix());
    // `IsWanted` reads the layers, so they are set before anything is queued.
    visibleLayers = camera->cullingMask();
    drawingCamera = camera;
    QueueWorld(picture.VisibleArea());
    DrawQueued(0, picture);
  }
  picture.SetView({});
  drawingCamera = nullptr;
  visibleLayers = LayerMask::All();
  DrawSorted(renderers, picture, [](const Renderer& renderer) { return renderer.isOverlay(); });
}

void Stage::DrawSorted(Roster<Renderer>& members, DrawList& list) {
  const Rect area = list.VisibleArea();
  DrawSorted(members, list, [&](Renderer& renderer) { return IsWanted(renderer, area); });
}

void Stage::Wake(Renderer& renderer) {
  if (!renderer.isResting) return;
  // The bounds it was filed under, not where it is now, lead back to its entries.
  CellSpan(renderer.restingBounds).ForEach([&](uint64_t cell) {
    const auto here = RestingIn(cell);
    if (const auto found = std::ranges::find(here, &renderer, &Resting::renderer); found != here.end()) {
      resting.erase(found);
    }
  });
  renderer.isResting = false;
  renderers.SetIdle(renderer.seat, false);
}

void Stage::SortCameras() {
  // By insertion, because the standard stable sort allocates.
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    // The part before `next` is already sorted, and `upper_bound` puts a camera behind those of
    // equal depth, so they keep their order.
    std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->depth(), {}, &Camera::depth), next, next + 1);
  }
}

void Stage::QueueWorld(const Rect& area) {
  const auto queueIfWanted = [&](Renderer& renderer) {
    if (IsWanted(renderer, area)) queue.push_back({renderer.sortingKey(), &renderer});
  };
  ++look;
  // The cells come before the busy ones: a renderer that `Rest` files in the loop below would
  // otherwise be found again here and queued twice.
  ForEachRestingIn(area, [&](Renderer& renderer) {
    if (std::exchange(renderer.lastLook, look) != look) queueIfWanted(renderer);
  });
  renderers.ForEachBusy([&](Renderer& renderer) {
    queueIfWanted(renderer);
    // One marked unsettled stays busy for this look and may rest at the next, unless it has been
    // marked again.
    if (!std::exchange(renderer.isUnsettled, false)) Rest(renderer);
  });
}

bool Stage::IsWanted(Renderer& renderer, const Rect& area) const {
  return visibleLayers.Contains(renderer.node().layer()) && renderer.MayShowIn(area) && !renderer.isOverlay();
}

void Stage::Rest(Renderer& renderer) {
  const std::optional<Rect> bounds = renderer.WorldBounds();
  // Such a renderer stays busy and is asked at each look.
  if (!bounds || !IsFinite(*bounds)) return;
  const CellSpan span(*bounds);
  if (span.count() > MOST_CELLS) return;
  span.ForEach([&](uint64_t cell) {
    // Kept in order of cell, for the binary search in `RestingIn`.
    resting.insert(std::ranges::upper_bound(resting, cell, {}, &Resting::cell), {cell, &renderer});
  });
  renderer.restingBounds = *bounds;
  renderer.isResting = true;
  renderers.SetIdle(renderer.seat, true);
}

template <class Visit>
void Stage::ForEachRestingIn(const Rect& area, Visit&& visit) {
  const CellSpan span(area);
  if (!IsFinite(area) || span.count() > MOST_LOOKED_CELLS) {
    for (const Resting& entry : resting) visit(*entry.renderer);
    return;
  }
  span.ForEach([&](uint64_t cell) {
    for (const Resting& entry : RestingIn(cell)) visit(*entry.renderer);
  });
}

std::ranges::subrange<std::vector<Stage::Resting>::iterator> Stage::RestingIn(uint64_t cell) {
  return std::ranges::equal_range(resting, cell, {}, &Resting::cell);
}

template <class Filter>
void Stage::DrawSorted(Roster<Renderer>& members, DrawList& list, Filter isWanted) {
  const size_t first = queue.size();
  members.ForEach([&](Renderer& renderer) {
    if (isWanted(renderer)) queue.push_back({renderer.sortingKey(), &renderer});
  });
  DrawQueued(first, list);
}

// Sorts and draws the entries from `first` on, then takes them off. A `Draw` may push more entries
// and make the vector move, so the loop goes by index. With five queued, a group's members go in
// from index 5 and are gone again before the outer loop goes on.
void Stage::DrawQueued(size_t first, DrawList& list) {
  std::sort(queue.begin() + first, queue.end(), [](const Queued& a, const Queued& b) { return a.key < b.key; });
  Masking masking = Masking::None;
  for (size_t i = first; i < queue.size(); ++i) {
    Renderer& renderer = *queue[i].renderer;
    if (renderer.masking() != masking) SwitchMasking(std::exchange(masking, renderer.masking()), masking, list);
    Faults::Guard(&renderer, [&] { renderer.Draw(list); });
  }
  SwitchMasking(masking, Masking::None, list);
  queue.resize(first);
}

void Stage::SwitchMasking(Masking from, Masking to, DrawList& list) {
  if (from == to) return;
  // Inside and Outside each need a mask of their own, so a switch between them pops one and draws
  // the other.
  if (from != Masking::None) list.PopMask();
  if (to == Masking::None) return;
  list.BeginMask();
  masks.ForEach([&](const SpriteMask& mask) { mask.Draw(list); });
  list.EndMask(to == Masking::Inside);
}

}  // namespace sv
