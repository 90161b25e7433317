#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

class Animator;
class Image;

/// Jumps on the press, and is shaded while the jump recharges.
class JumpButton : public Component, public PressHandler {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override { Touched(); }

  /// Does nothing while the boulder is dead or the jump is not ready.
  void Touched();

  Ref<Image> abilityIcon;

 private:
  Ref<Animator> anim;
  Ref<Image> cooldownImage;
};

}  // namespace sv
