#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/screens/screen_type.h"

namespace sv {

class CanvasGroup;
class ITransition;

/// One of the main screens, shown and hidden by the `UIController`. Overrides call the base.
class UIScreen : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Activates the node now, unseen, and shows it from the next frame, when its layout has settled.
  virtual void SetActive(bool animate);
  virtual void SetInactive(bool animate);
  virtual void OnShowAnimationStart() {}
  virtual void OnShowAnimationComplete();
  virtual void OnHideAnimationStart() {}
  virtual void OnHideAnimationComplete();

  void Enable();
  void Disable();

  ScreenType type = ScreenType::None;
  /// Optional, as is the group.
  Ref<ITransition> transition;
  Ref<CanvasGroup> canvasGroup;
  bool blockInputOnTransition = true;
  bool isAnimating = false;

  Event<> EventSetActive;
  Event<> EventSetInactive;
  Event<> EventAnimationComplete;

 private:
  Routine ShowNextFrame(bool animate);
  Routine HideNextFrame();
  void SetGroupShown(bool isShown);
};

}  // namespace sv
