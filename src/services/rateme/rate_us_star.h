/*
 * Declares the star as a component that takes both presses and hovers, which together let the
 * popup follow a drag across the stars.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

class Image;
// Declared, not included: the popup's header names the star the same way, so neither needs the
// other.
class RateUsPopup;

/// One star of the rate-us popup, standing for `numStars`.
class RateUsStar : public Component, public PressHandler, public HoverHandler {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void SetSprite(const Sprite& sprite);

  Ref<Image> image;
  // Should match the star's place in the popup's list, counted from 1: choosing a star with 4
  // fills the first four.
  int numStars = 1;
  bool isPointerIn = false;

 private:
  Ref<RateUsPopup> _rateUsPopup;
};

}  // namespace sv
