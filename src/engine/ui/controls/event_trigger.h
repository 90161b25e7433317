#pragma once

#include "engine/content/call.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

/// Makes authored calls on pointer events, for something that is held rather than clicked:
/// `EventTrigger: {onDown: "^:Press", onUp: "^:Release"}`.
class EventTrigger : public Component, public PressHandler, public ClickHandler, public HoverHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent&) override { Run(_onDown); }
  void OnPointerUp(const PointerEvent&) override { Run(_onUp); }
  void OnPointerClick(const PointerEvent&) override { Run(_onClick); }
  void OnPointerEnter(const PointerEvent&) override { Run(_onEnter); }
  void OnPointerExit(const PointerEvent&) override { Run(_onExit); }

 private:
  static void Run(const std::vector<Call>& calls);

  std::vector<Call> _onDown, _onUp, _onClick, _onEnter, _onExit;
};

}  // namespace sv
