#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Runs the scene Test/Results: each button ends a made-up run of the first level the way it names, so that the
/// results and the run chest can be seen without playing.
class ResultsShowcase : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void EndRun(int deathCondition, bool isWin);
  /// The run's display with a combo's phrase.
  void ShowCombo();

  int _coins = 320;
  int _zombies = 14;
  int _boxes = 6;
};

}  // namespace sv
