#pragma once

#include "ui/transitions/object_transition.h"

namespace sv {

class Image;

/// Fades the image on its node. With `animationEnabled` off it changes nothing and reports at once.
class AlphaTransition : public ObjectTransition {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void SetTransformHidden() override;
  void SetTransformShown() override;
  void PlayShowAnimation(Callback onAnimationComplete) override;
  void PlayHideAnimation(Callback onAnimationComplete) override;

 private:
  Image& image() const;

  float _showAlpha = 1;
  bool hideOnAwake = false;
  bool showOnAwake = false;
  bool ignoreTimeScale = false;
};

}  // namespace sv
