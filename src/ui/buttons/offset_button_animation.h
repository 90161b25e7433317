#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

/// Pushes a button's face down under a finger, for one that is no `BaseButton`.
class OffsetButtonAnimation : public Component, public PressHandler {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Ref<Node> container;
  Vec2 offset{0, -8};
  Vec2 _originPosition{0};
  bool _didDown = false;
};

}  // namespace sv
