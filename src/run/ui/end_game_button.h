#pragma once

#include "ui/buttons/base_button.h"
#include "ui/screens/screen_type.h"

namespace sv {

/// Leaves a finished or abandoned run for a menu screen, without reloading the scene.
class EndGameButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnClick() override;

 private:
  ScreenType _screen = ScreenType::SagaMap;
  /// Passed on, and not used.
  bool _saveCoins = false;
  bool _setLoseGame = false;
  bool _setLoseGameValue = false;
  bool checkTutorialState = false;
  bool showDuringTutorial = false;
};

}  // namespace sv
