#pragma once

#include "engine/scene/component.h"

namespace sv {

class Animator;
class Label;

/// Pops up a "+n" over the gem balance whenever gems are granted with a placement, and counts the balance up.
class ObtainedGemsPopup : public Component {
 public:
  /// The scene's, if it has one.
  static ObtainedGemsPopup* instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void TriggerObtainedGems(int current, int newCurrent, int toAdd);
  /// An event of the popup's animation.
  void StartCounting() { counting = true; }

 private:
  Ref<Label> gemsObtainedCounter;
  Ref<Label> gemsCounter;
  Ref<Animator> _animator;
  float currentGems = 0;
  float endGems = 0;
  bool counting = false;
  float lerpSpeed = 4;
};

}  // namespace sv
