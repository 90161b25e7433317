#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// The hub's ad-counter button. While the season pass is active it pays the pass's ad reward, then stays away until
/// the listener says the reward is ready again.
class AdCounterButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnClick() override;

 private:
  /// Also when the pass wakes after this button.
  void SetUpForBattlePass();

  Ref<Node> _violator;
  bool _isSetUp = false;
};

}  // namespace sv
