/*
 * Finds what a finger at a screen point would hit, and a point at which a given node can be hit.
 * `TopmostAt` searches canvases and nodes in the reverse of painting order, so the first hit is
 * the one in front. `FindTapPoint` tries points within `VisibleBounds` through that same search,
 * so covered nodes are ruled out there.
 */
#include "engine/ui/pointer/hit_test.h"

#include "engine/device/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/find_handler.h"

namespace sv {
namespace {

RectTransform::Parts PartsOf(const Node& node) {
  const RectTransform* rect = RectTransform::Of(node);
  return rect ? rect->parts : RectTransform::Parts{};
}

bool LetsFingersThrough(const Node& node) {
  const CanvasGroup* group = PartsOf(node).group;
  return group && !group->blocksPointer();
}

Node* TopmostWithin(Node& node, Vec2 worldPoint) {
  const RectTransform::Parts parts = PartsOf(node);
  // A node scaled to nothing has no inverse matrix to bring the point into its space.
  if (LetsFingersThrough(node) || node.transform().matrix().determinant() == 0) return nullptr;
  const Vec2 point = node.transform().ToLocal(worldPoint);
  // Outside its clip neither the node nor anything below it can be hit.
  if (parts.clip && !parts.clip->rectTransform().rect().Contains(point)) return nullptr;
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    // A nested canvas has its own turn in `TopmostAt`, by its own place in the painting order.
    if (!(*child)->activeSelf() || PartsOf(**child).canvas) continue;
    if (Node* hit = TopmostWithin(**child, worldPoint)) return hit;
  }
  return parts.graphic && parts.graphic->blocksPointer() && parts.graphic->hitArea().Contains(point) ? &node : nullptr;
}

// `TopmostWithin` starts at the canvas's own node, so groups above a nested canvas have to be
// checked here.
bool TakesFingers(const Canvas& canvas) {
  for (const Node* above = canvas.node().parent(); above; above = above->parent()) {
    if (LetsFingersThrough(*above)) return false;
  }
  return true;
}

Node* Receiver(Node* hit) { return FindHandler<PressHandler, ClickHandler>(hit); }

/// Tries the centre of what shows of the node first, then a grid over it.
template <class Accept>
std::optional<Vec2> FindPoint(const Node& node, Accept accepts) {
  // For bounds from 100 to 300 the x values tried are 200, 150, 250, 108 and 292. A node that
  // cannot be reached costs all 25 hit tests.
  static constexpr float SHARES[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
  const std::optional<Rect> bounds = HitTest::VisibleBounds(node);
  if (!bounds) return std::nullopt;
  for (const float y : SHARES) {
    for (const float x : SHARES) {
      const Vec2 point = bounds->min + bounds->size() * Vec2(x, y);
      Node* hit = HitTest::TopmostAt(point);
      if (hit && accepts(*hit)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

Node* HitTest::TopmostAt(Vec2 screenPoint) {
  const std::vector<Canvas*>& canvases = Canvas::InPaintingOrder();
  for (auto next = canvases.rbegin(); next != canvases.rend(); ++next) {
    const Canvas& canvas = **next;
    if (!TakesFingers(canvas)) continue;
    if (Node* hit = TopmostWithin(canvas.node(), canvas.ScreenToWorld(screenPoint))) return hit;
  }
  return nullptr;
}

std::optional<Rect> HitTest::VisibleBounds(const Node& node) {
  const RectTransform* rect = RectTransform::Of(node);
  const Canvas* canvas = Canvas::Of(node);
  if (!rect || !node.activeInHierarchy() || !canvas || !canvas->root().enabled()) return std::nullopt;
  Rect bounds = rect->screenBounds().Intersection({Vec2(0), Display::size()});
  bool isOnSameCanvas = true;
  // Starts at the node itself, so its own group and clip count too.
  for (const Node* above = &node; above; above = above->parent()) {
    const RectTransform::Parts parts = PartsOf(*above);
    if (parts.group && parts.group->alpha() <= 0) return std::nullopt;
    if (parts.clip && isOnSameCanvas) bounds = bounds.Intersection(parts.clip->rectTransform().screenBounds());
    // Cleared only after the clip test, so a clip on the canvas's own node still cuts. Clips
    // further up do not, while faded groups still hide the node.
    if (parts.canvas) isOnSameCanvas = false;
  }
  return bounds.isEmpty() ? std::nullopt : std::optional(bounds);
}

std::optional<Vec2> HitTest::FindTapPoint(const Node& node) {
  const Node* receiver = Receiver(const_cast<Node*>(&node));
  // For a label in a button both sides come to the button, so a hit on the button's background
  // will do.
  return FindPoint(node, [&](Node& hit) { return receiver ? Receiver(&hit) == receiver : hit.IsWithin(node); });
}

bool HitTest::IsTappable(const Node& node) {
  // Handlers further up do not count here, so a button's label is not tappable itself.
  if (!HasHandler<PressHandler>(node) && !HasHandler<ClickHandler>(node)) return false;
  const auto* control = node.GetComponent<Control>();
  // The search for a point comes last, as it may take many hit tests.
  return (!control || control->IsUsable()) && FindTapPoint(node);
}

}  // namespace sv
