#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// The daily tab's button. Its marker says that a mission or the master reward can be claimed, or that the day's
/// missions are new; pressing it makes them old.
class DailyMissionButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnClick() override;

  void CheckState();
  void CheckAnalytics();

 private:
  Ref<Node> _violator;
  bool _isInitialized = false;
};

/// The chains' tab button. Its marker says that a step can be claimed.
class ContinuousMissionButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnClick() override;

  void CheckState();

 private:
  Ref<Node> _violator;
  bool _isInitialized = false;
};

}  // namespace sv
