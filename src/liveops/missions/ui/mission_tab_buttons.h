#pragma once

#include "liveops/missions/ui/marked_button.h"

namespace sv {

/// The daily tab's button. Its marker says that a mission or the master reward can be claimed, or that the day's
/// missions are new; pressing it makes them old.
class DailyMissionButton : public MarkedButton {
 public:
  void CheckAnalytics();

 protected:
  bool HasNews() const override;
  void OnRefresh() override { CheckAnalytics(); }
  void OnPress() override;
};

/// The chains' tab button. Its marker says that a step can be claimed.
class ContinuousMissionButton : public MarkedButton {
 protected:
  bool HasNews() const override;
};

}  // namespace sv
