/*
 * Turns touches and the mouse wheel into calls on the handlers of nodes. `Dispatch` walks the
 * touches, `Follow` brings a finger's event up to date and then runs hover, press or drag, and
 * release in that order, and `Send` makes the calls. The nodes found at the press are remembered
 * until the release, so a finger keeps them while it moves over others. The wheel has no such
 * state and looks its node up on each turn.
 */
#include "engine/ui/pointer/pointers.h"

#include "engine/base/faults.h"
#include "engine/base/global.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/ui/pointer/find_handler.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {
namespace {

/// In pixels of the default screen; a denser screen gets as many more.
constexpr float DRAG_THRESHOLD = 10;

// `Handler` is deduced from the callback, and the cast picks the components that implement it. A
// null node gets nothing, so callers pass the result of a search unchecked.
template <class Handler>
void Send(Node* node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
  // By index: a handler may add components.
  for (size_t i = 0; node && i < node->components().size(); ++i) {
    Component* component = node->components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->isActiveAndEnabled()) Faults::Guard(component, [&] { (handler->*callback)(event); });
  }
}

/// One finger, from its press to its release.
class Finger {
 public:
  void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) event = {.fingerId = touch.fingerId, .pressPosition = touch.position};
    event.position = touch.position;
    event.delta = touch.delta;
    event.hit = HitTest::TopmostAt(touch.position);
    Hover(event.hit.get());
    if (touch.phase == TouchPhase::Began) {
      Press();
    } else if (touch.delta != Vec2(0)) {
      Drag();
    }
    if (!touch.isDown()) Release(touch.phase == TouchPhase::Canceled);
  }

 private:
  // Enters go only to nodes not yet in `hovered`, so moving between two children of a panel tells
  // the panel nothing.
  void Hover(Node* hit) {
    for (const Ref<Node>& node : hovered) {
      if (node && !(hit && hit->IsWithin(*node))) Send(node.get(), &HoverHandler::OnPointerExit, event);
    }
    std::erase_if(hovered, [&](const Ref<Node>& node) { return !node || !hit || !hit->IsWithin(*node); });
    for (Node* node = hit; node; node = node->parent()) {
      if (std::ranges::find(hovered, Ref(node)) != hovered.end()) continue;
      hovered.emplace_back(node);
      Send(node, &HoverHandler::OnPointerEnter, event);
    }
  }

  void Press() {
    // A node that only takes clicks also ends this search, so pressing a button inside a pressable
    // panel does not press the panel.
    pressed = FindHandler<PressHandler, ClickHandler>(event.hit.get());
    clicked = FindHandler<ClickHandler>(event.hit.get());
    event.dragged = FindHandler<DragHandler>(event.hit.get());
    Send(pressed.get(), &PressHandler::OnPointerDown, event);
    Send(event.dragged.get(), &DragHandler::OnDragPossible, event);
  }

  void Drag() {
    if (!event.dragged) return;
    if (!event.isDragging) {
      const float density = std::max(1.0f, Display::size().y / Display::DEFAULT_HEIGHT);
      // On a screen twice the default height the density is 2 and the finger must travel 20
      // pixels; a smaller screen keeps 10.
      if (Distance(event.pressPosition, event.position) < DRAG_THRESHOLD * density) return;
      event.isDragging = true;
      Send(event.dragged.get(), &DragHandler::OnBeginDrag, event);
      // Cleared as it is told, so that `Release` does not send a second up.
      if (pressed != event.dragged) Send(std::exchange(pressed, nullptr).get(), &PressHandler::OnPointerUp, event);
      if (clicked != event.dragged) clicked = nullptr;
    }
    Send(event.dragged.get(), &DragHandler::OnDrag, event);
  }

  void Release(bool isCanceled) {
    // A canceled touch counts as lifted over no node: no click or drop, while up, end of drag and
    // exit are still told.
    Node* hit = isCanceled ? nullptr : event.hit.get();
    Send(pressed.get(), &PressHandler::OnPointerUp, event);
    if (clicked.get() == FindHandler<ClickHandler>(hit)) Send(clicked.get(), &ClickHandler::OnPointerClick, event);
    if (event.isDragging) {
      if (event.dragged) Send(FindHandler<DropHandler>(hit), &DropHandler::OnDrop, event);
      Send(event.dragged.get(), &DragHandler::OnEndDrag, event);
    }
    Hover(nullptr);
  }

  PointerEvent event;
  Ref<Node> pressed;
  Ref<Node> clicked;
  std::vector<Ref<Node>> hovered;
};

struct Fingers {
  std::vector<Finger> byId;
};

void DispatchWheel() {
  if (Input::mouseWheel() == Vec2(0)) return;
  PointerEvent event{.position = Input::mousePosition(), .delta = Input::mouseWheel()};
  event.hit = HitTest::TopmostAt(event.position);
  Send(FindHandler<WheelHandler>(event.hit.get()), &WheelHandler::OnWheel, event);
}

}  // namespace

void Pointers::Dispatch() {
  std::vector<Finger>& fingers = Global<Fingers>().byId;
  for (const Touch& touch : Input::touches()) {
    // The finger's id is its index, which is how its state carries over from frame to frame.
    if (touch.fingerId >= std::ssize(fingers)) fingers.resize(touch.fingerId + 1);
    fingers[touch.fingerId].Follow(touch);
  }
  DispatchWheel();
}

}  // namespace sv
