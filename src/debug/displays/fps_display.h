#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

class Label;

/// The frame rate of a development build: the frames of the last whole second, and their mean over the last
/// `averageNumSeconds` seconds, as in "58(a: 59.25)". In any other build it switches itself off.
class FPSDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

  const std::vector<float>& counts() const { return fpsAverage; }

 private:
  /// At least 1.
  int averageNumSeconds = 1;
  Ref<Label> label;
  float captureTimeLeft = 1;
  int numFrames = 0;
  /// Frames counted each second, oldest first.
  std::vector<float> fpsAverage;
};

}  // namespace sv
