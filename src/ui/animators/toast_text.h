#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

class CanvasGroup;
class Label;

/// A short message that fades in, stays and fades out.
class ToastText : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The caller hosts the routine, as the toast is inactive before and after it. `duration` leaves out the fades.
  Routine Show(std::string message, float duration);

 private:
  Ref<CanvasGroup> group;
  Ref<Label> text;
  float tweenDuration = 0;
};

}  // namespace sv
