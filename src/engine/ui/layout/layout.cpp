/*
 * Keeps a roster of the enabled layouts and settles them in passes. Both entry points hand
 * `Settle` a list with parents first; it walks that list backwards to measure and forwards to
 * arrange.
 */
#include "engine/ui/layout/layout.h"

#include "engine/base/global.h"

namespace sv {
namespace {

struct Layouts {
  Roster<Layout> live;
  std::vector<Layout*> byDepth;
};

int DepthOf(const Node& node) { return node.parent() ? DepthOf(*node.parent()) + 1 : 0; }

}  // namespace

void Layout::OnEnable() {
  // Children may have been moved while this was disabled, so remembered places no longer count.
  Forget();
  Global<Layouts>().live.Add(*this, seat);
}

void Layout::OnDisable() { Global<Layouts>().live.Remove(seat); }

void Layout::RebuildNow(Node& node) {
  std::vector<Layout*> layouts = node.GetComponentsInChildren<Layout>();
  std::erase_if(layouts, [](const Layout* layout) { return !layout->enabled(); });
  for (Layout* layout : layouts) layout->Forget();
  Settle(layouts);
}

void Layout::UpdateAll() {
  Layouts& layouts = Global<Layouts>();
  layouts.byDepth.clear();
  layouts.live.ForEach([&](Layout& layout) {
    // The sort does not keep the order of equals, so the seat decides between layouts of the same
    // depth.
    layout.depthAndTurn = {DepthOf(layout.node()), layout.seat.index};
    layouts.byDepth.push_back(&layout);
  });
  std::ranges::sort(layouts.byDepth, {}, &Layout::depthAndTurn);
  Settle(layouts.byDepth);
}

void Layout::Settle(const std::vector<Layout*>& layouts) {
  for (Layout* layout : layouts) layout->Prepare();
  // Widths come first because heights can depend on them, as a grid's row count does.
  for (const int axis : {0, 1}) {
    std::for_each(layouts.rbegin(), layouts.rend(), [&](Layout* layout) { layout->Measure(axis); });
    for (Layout* layout : layouts) layout->Arrange(axis);
  }
}

}  // namespace sv
