#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace sv {

class CanvasGroup;
class Image;

/// Fades its node's canvas group, or without one its image, in and out without end.
class BlinkerAnimator : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

  /// Only stops a group; an image blinks on.
  void StopAnimation();

 private:
  /// One way.
  float _duration = 0.5f;
  Ref<CanvasGroup> _group;
  Ref<Image> _image;
  /// The alpha it rises to: the element's own at its first frame.
  std::optional<float> _target;
};

}  // namespace sv
