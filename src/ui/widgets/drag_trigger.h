#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

/// Passes the drags of its element on to whoever listens.
class DragTrigger : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override { EventBeginDrag.Raise(event); }
  void OnDrag(const PointerEvent& event) override { EventDrag.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { EventEndDrag.Raise(event); }

  Event<const PointerEvent&> EventBeginDrag, EventDrag, EventEndDrag;
};

}  // namespace sv
