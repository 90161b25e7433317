#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// The hub's button of the login rewards. Once a second it shows its badge while a reward is due, and reports the
/// first time that one is.
class DailyRewardButton : public BaseButton {
 public:
  static constexpr float CHECK_SECONDS = 1;

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnClick() override;

  void CheckState();

 private:
  Routine CheckEverySecond();

  Ref<Node> _violator;
  Ref<Node> _loadingOverlay;
  bool _isInitialized = false;
};

}  // namespace sv
