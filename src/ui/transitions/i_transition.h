#pragma once

#include <functional>

namespace sv {

/// Animates something in and out, and reports when it is done. The callbacks may be empty.
class ITransition {
 public:
  using Callback = std::function<void()>;

  virtual ~ITransition() = default;

  virtual void Initialize() = 0;
  virtual void PlayShowAnimation(Callback onAnimationComplete) = 0;
  virtual void PlayHideAnimation(Callback onAnimationComplete) = 0;
  /// Jumps to the end of what is playing, and reports.
  virtual void CompleteTransition() = 0;
  /// Stops where it is, and never reports.
  virtual void CancelAnimation() = 0;
  virtual void SetTransformHidden() = 0;
  virtual void SetTransformShown() = 0;
};

}  // namespace sv
