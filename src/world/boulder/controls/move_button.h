#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

class Animator;
class Image;

/// Drives the boulder forward or back for as long as it is held.
class MoveButton : public Component, public PressHandler {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Release();

  bool isAccelerate = true;
  Ref<Image> buttonBG;
  Ref<Image> arrow;
  Color activeButtonColor;

  Ref<Animator> _animator;
  Color _inactiveButtonColor;
  float _arrowAlpha = 1;
  bool isHeld = false;
};

}  // namespace sv
