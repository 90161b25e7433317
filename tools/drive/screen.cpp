/*
 * Finds what a command's target means on the screen. A target is a point such as 100,50, a quoted
 * text, or node names joined by slashes. Matches collects the candidates from the scene tree,
 * FindShown picks the best visible one, and ReachOf finds where a finger would reach it. PointOn
 * and FindNode throw an error for a target that cannot be used, while the other searches give an
 * empty result. Nothing is kept between calls, so each one sees the tree as it is at that moment.
 */
#include "screen.h"

#include <fmt/core.h>

#include "arguments.h"
#include "engine/base/strings.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/find_handler.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {
namespace {

constexpr int LARGEST_SIDE = 8192;

// Needs exactly two halves that both parse: 1300x600 gives 1300 and 600, while 1x2x3 gives
// nothing.
template <class Number>
std::optional<std::pair<Number, Number>> ParsePair(std::string_view text, char separator) {
  const std::vector<std::string> halves = Split(text, separator);
  if (halves.size() != 2) return std::nullopt;
  const std::optional<Number> first = ParseNumber<Number>(halves[0]), second = ParseNumber<Number>(halves[1]);
  return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

std::optional<Vec2> ParsePoint(std::string_view target) {
  const auto pixels = ParsePair<float>(target, ',');
  // A value that is not finite makes this no point, and the target is then looked up as a name.
  if (!pixels || !IsFinite({pixels->first, pixels->second})) return std::nullopt;
  // Targets count y from the top, the engine from the bottom. On a screen 600 high, 100,50 becomes
  // (100, 550).
  return Vec2(pixels->first, Display::size().y - pixels->second);
}

/// Depth first, in painting order.
template <class Visit>
void Walk(const Node& top, Include include, Visit&& visit) {
  for (Node* child : top.children()) {
    // Skipping an inactive child skips everything below it as well. The top node itself is not
    // visited.
    if (include == Include::Active && !child->activeSelf()) continue;
    visit(*child);
    Walk(*child, include, visit);
  }
}

/// Whether the node has the last name, and those above it the others, in order.
bool HasNames(const Node& node, const std::vector<std::string>& names, bool allowsGaps) {
  // The list of names must not be empty.
  if (node.name() != names.back()) return false;
  // Climbs from the parent and ticks off the names from last to first. For Shop/Buy, a Buy inside
  // Shop/Panel matches when gaps are allowed, but without them Panel ends the search.
  auto wanted = names.rbegin() + 1;
  for (const Node* above = node.parent(); above && wanted != names.rend(); above = above->parent()) {
    if (above->name() == *wanted) {
      ++wanted;
    } else if (!allowsGaps) {
      return false;
    }
  }
  // Running out of parents with names still unmatched is no match.
  return wanted == names.rend();
}

/// The node's label, on a canvas or in the world, unless it is switched off or faded out.
TextBlock* LabelOf(const Node& node) {
  auto* label = node.GetComponent<TextBlock>();
  // Both casts give null for a node without a label, so such a node ends up as null.
  if (auto* graphic = dynamic_cast<Graphic*>(label))
    return graphic->enabled() && graphic->alpha() > 0 ? label : nullptr;
  auto* inWorld = dynamic_cast<WorldLabel*>(label);
  return inWorld && inWorld->enabled() && inWorld->alpha() > 0 ? label : nullptr;
}

std::string OwnText(const Node& node) {
  const TextBlock* label = LabelOf(node);
  return label ? label->visibleText() : "";
}

/// In the world only a label has a size here; anything else is a point.
std::optional<Rect> BoundsOf(const Node& node) {
  if (RectTransform::Of(node)) return HitTest::VisibleBounds(node);
  // Places in the world need the main camera to be turned into screen positions.
  if (!Camera::main() || !node.activeInHierarchy()) return std::nullopt;
  TextBlock* label = LabelOf(node);
  const Vec2 size = label ? label->Measure() / Sprite::PIXELS_PER_METRE : Vec2(0);
  const Affine toScreen = Camera::main()->WorldToScreenMatrix() * node.transform().matrix();
  // The rectangle is centred on the node's origin in metres, then carried to the screen. Under
  // rotation it is the box around the turned label.
  const Rect bounds = toScreen.Bounds(Rect::FromCenter(Vec2(0), size));
  return bounds.Overlaps({Vec2(0), Display::size()}) ? std::optional(bounds) : std::nullopt;
}

std::string FirstTextWithin(const Node& top) {
  std::string text = OwnText(top);
  Walk(top, Include::Active, [&](Node& node) {
    // The walk cannot stop early, so this check keeps the first text found. A button without text
    // of its own is thus named by its label.
    if (text.empty()) text = OwnText(node);
  });
  return text;
}

/// A node that is no part of the interface, such as the boulder, counts as shown while it is active.
bool IsShown(const Node& node) {
  if (!node.activeInHierarchy()) return false;
  // An interface node counts as shown when some of it is visible; otherwise its children decide,
  // at any depth.
  if (!RectTransform::Of(node) || HitTest::VisibleBounds(node)) return true;
  // A holder may have no size of its own.
  return std::ranges::any_of(node.children(), [](Node* child) { return RectTransform::Of(*child) && IsShown(*child); });
}

bool HandlesTaps(const Node& node) { return HasHandler<PressHandler>(node) || HasHandler<ClickHandler>(node); }
/// Itself, or as a part of a control.
bool TakesTaps(Node& node) { return FindHandler<PressHandler, ClickHandler>(&node) != nullptr; }

/// What lets fingers through, as a label does, is reached when they land in its own panel or in the world.
std::optional<Vec2> ReachOf(const Node& node) {
  if (const std::optional<Vec2> point = HitTest::FindTapPoint(node)) return point;
  const std::optional<Rect> bounds = BoundsOf(node);
  // A control with handlers of its own but no tap point really is out of reach, so the looser test
  // below is not for it.
  if (!bounds || HandlesTaps(node)) return std::nullopt;
  // The centre is clear when nothing is hit there, when the hit is the node itself or something it
  // lies in, or when it is an earlier sibling, painted beneath. For a label at index 2, a backdrop
  // at index 0 is fine, but a panel at index 3 covers it.
  const Node* hit = HitTest::TopmostAt(bounds->center());
  const bool isClear =
      !hit || node.IsWithin(*hit) || (hit->parent() == node.parent() && hit->siblingIndex() < node.siblingIndex());
  return isClear ? std::optional(bounds->center()) : std::nullopt;
}

std::optional<ScreenItem> ItemOf(Node& node) {
  const bool isLabel = !OwnText(node).empty();
  // Plain pictures and empty holders are left out: an item needs text of its own or a tap handler,
  // and visible bounds as well.
  const std::optional<Rect> bounds = isLabel || HandlesTaps(node) ? BoundsOf(node) : std::nullopt;
  if (!bounds) return std::nullopt;
  return ScreenItem{.node = &node,
                    .text = FirstTextWithin(node),
                    .rect = *bounds,
                    .tapPoint = HitTest::IsTappable(node) ? HitTest::FindTapPoint(node) : std::nullopt,
                    .overflows = isLabel && LabelOf(node)->overflows()};
}

/// Exact tails come before those with steps left out.
std::vector<Node*> Matches(const std::string& target, Include include) {
  std::vector<Node*> matches;
  if (IsQuoted(target)) {
    const std::string text = Unquoted(target);
    Walk(Scenes::root(), include, [&](Node& node) {
      // Nodes without a label have empty text, so an empty target would match them all.
      if (!text.empty() && OwnText(node) == text) matches.push_back(&node);
    });
    return matches;
  }
  const std::vector<std::string> names = Split(target, '/');
  Walk(Scenes::root(), include, [&](Node& node) {
    if (HasNames(node, names, true)) matches.push_back(&node);
  });
  // Stable, so nodes keep their painting order within both groups.
  std::ranges::stable_partition(matches, [&](Node* node) { return HasNames(*node, names, false); });
  return matches;
}

/// The best match that is on screen; null when none is.
Node* FindShown(const std::string& target) {
  std::vector<Node*> shown = Matches(target, Include::Active);
  std::erase_if(shown, [](Node* node) { return !IsShown(*node); });
  if (shown.size() > 1) {
    // The later of the two sorts weighs more. Take A, an unreachable control, B, a reachable
    // label, and C, a reachable control: the first sort gives A, C, B and the second C, B, A, so C
    // is chosen.
    std::ranges::stable_partition(shown, [](Node* node) { return TakesTaps(*node); });
    std::ranges::stable_partition(shown, [](Node* node) { return ReachOf(*node).has_value(); });
  }
  return shown.empty() ? nullptr : shown.front();
}

}  // namespace

// Lists the items in painting order, so what is drawn later comes later.
std::vector<ScreenItem> Screen::Items() {
  std::vector<ScreenItem> items;
  Walk(Scenes::root(), Include::Active, [&](Node& node) {
    if (std::optional<ScreenItem> item = ItemOf(node)) items.push_back(std::move(*item));
  });
  return items;
}

// Any point counts as shown, since its coordinates are not held against the screen's size.
bool Screen::Shows(const std::string& target) { return ParsePoint(target) || FindShown(target); }

// Coordinates are not read here, so a point is no control unless a node bears that name.
bool Screen::IsControl(const std::string& target) {
  Node* node = FindShown(target);
  return node && TakesTaps(*node);
}

// Gives nothing both when no match is shown and when the best match cannot be reached. PointOn
// tells these apart.
std::optional<Vec2> Screen::FindPoint(const std::string& target) {
  if (const std::optional<Vec2> point = ParsePoint(target)) return point;
  const Node* node = FindShown(target);
  return node ? ReachOf(*node) : std::nullopt;
}

Vec2 Screen::PointOn(const std::string& target) {
  if (const std::optional<Vec2> point = FindPoint(target)) return *point;
  // From here on there is no point to return, and the rest finds out which error to throw.
  // FindNode throws its own when nothing matches at all.
  const Node& node = FindNode(target);
  if (!IsShown(node)) throw CommandError(fmt::format("{} is hidden", node.path()));
  const std::optional<Rect> bounds = BoundsOf(node);
  const Node* cover = bounds ? HitTest::TopmostAt(bounds->center()) : nullptr;
  throw CommandError(cover ? fmt::format("{} is covered by {}", node.path(), cover->path())
                           : fmt::format("{} takes no touches", node.path()));
}

Node& Screen::FindNode(const std::string& target) {
  const std::optional<Vec2> point = ParsePoint(target);
  if (Node* node = point ? HitTest::TopmostAt(*point) : FindShown(target)) return *node;
  // Prefers what is shown, then what is active, then the rest. The second walk includes active
  // nodes as well, so walking it straight away could pick an inactive node that merely comes
  // earlier in the tree.
  for (const Include include : {Include::Active, Include::Inactive}) {
    if (const std::vector<Node*> matches = Matches(target, include); !matches.empty()) return *matches.front();
  }
  throw CommandError(fmt::format("there is no {}", target));
}

void Screen::Resize(const std::string& size) {
  // Text that is no pair becomes 0 by 0 and so fails the same range check. 8192x1 passes, 8193x600
  // does not.
  const auto [width, height] = ParsePair<int>(size, 'x').value_or(std::pair(0, 0));
  if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
    throw CommandError(fmt::format("expected a size such as 1300x600, not {}", size));
  }
  Display::SetSize(width, height);
}

}  // namespace sv
