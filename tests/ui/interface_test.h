#pragma once

#include "support/engine_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {

/// A test on the game's own canvas, with the hub showing and nothing else of the game.
class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest() {
    Spawn("from: Game/UI");
    ui().SetActiveScreen(ScreenType::SagaMap);
    RunFrames(3);
  }

  static UIController& ui() { return *UIController::instance(); }
  static PopupController& popups() { return *PopupController::instance(); }
  static bool IsInputBlocked() { return ui().node().Find("InputBlocker")->activeSelf(); }
};

}  // namespace sv
