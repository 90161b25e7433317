#pragma once

#include "engine/scene/component.h"

namespace sv {

class TimeLoadingBlocker;

/// Works the buttons of the scene Test/Energy, which shows what the game itself never does: it switches the main pool
/// on. Its actions are "Gain", "Play", "ShowPass" and "LoadTime".
class EnergyShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void Play() const;

  int _gain = 0;
  int _cost = 0;
  Ref<TimeLoadingBlocker> _blocker;
};

}  // namespace sv
