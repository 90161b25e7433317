#pragma once

#include "engine/scene/component.h"

namespace sv {

class ObjectTransition;

/// A second animation that runs alongside the `ObjectTransition` on its node, and with its timing.
class TransitionModifier : public Component {
 public:
  void OnCreate() override;

  virtual void Initialize() {}
  virtual void OnShowStart() {}
  virtual void OnHideStart() {}

 protected:
  Ref<ObjectTransition> _transition;
};

}  // namespace sv
