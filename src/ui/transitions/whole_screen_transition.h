#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class Image;

/// The cover that slides across the screen to hide a reload of the scene. The callbacks may be empty.
class WholeScreenTransition : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Covers the screen at once.
  void Block(bool showLoadingText);
  /// Hides the panel; whether touches are blocked stays as it is.
  void Disable();
  /// Slides in from the right, on scaled time.
  void PlayBlockAnimation(std::function<void()> toCallOnComplete = {});
  /// From the next frame, slides out to the left, on unscaled time.
  void PlayUnblockAnimation(std::function<void()> toCallOnComplete = {});

  bool isBlocking() const;

  Event<> EventBlockStart, EventUnblockComplete;

 private:
  Routine Unblock(std::function<void()> toCallOnComplete);
  void PlacePanel(float x);
  float offScreenX() const;

  Ref<Image> blocker;
  Ref<Node> root;
  /// How far past the canvas's width the panel travels.
  float offset = 1600;
  float duration = 1;
  Ref<Node> loadingText;
};

}  // namespace sv
