#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

class Button;
class Image;

/// Beside a `Button`: swells its face under a finger, sounds, and turns its click into `OnClick`. Every override calls
/// the base first. The kit's buttons carry a plain one, which steps aside when a template adds a subclass.
class BaseButton : public Component, public PressHandler, public HoverHandler {
 public:
  static constexpr float TWEEN_TIME = 0.06f;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

  virtual void OnClick();

  /// The one on the same node; there even before this has woken.
  Button& button() const;

 protected:
  /// What swells; by default the button's own image.
  Ref<Image> _buttonImage;
  bool _scaleImage = true;
  bool _isPointerDown = false;
  bool _isPointerHover = false;

 private:
  void ScaleImage(float scale, Ease ease = Ease::OutQuad);
};

}  // namespace sv
