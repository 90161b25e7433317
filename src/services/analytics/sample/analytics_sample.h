#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace sv {

class SampleTracker;

/// The actions behind the buttons of an analytics demo. The game does not use it.
class AnalyticsSample : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void StartModule();
  void StartLevel();
  void ToggleEndpoint();
  void ToggleInterruption();
  void PrintUserProperties();

  std::shared_ptr<SampleTracker> _tracker;
  int level = 1;
};

}  // namespace sv
