#pragma once

#include "engine/scene/component.h"

namespace sv {

/// The hint over the run that shows how to drive: when the boulder has stood still a while, and at the first game.
// TODO(#9): the panel with its hand and fades, the watch on the boulder's speed, Show and Hide.
class ControlsText : public Component {
 public:
  /// True while the hint is on screen; the combo label waits until it goes.
  bool isShown() const { return _isShown; }
  /// The first game's variant, which stays until the player pushes.
  void ShowTutorialMode();

 private:
  bool _isShown = false;
  bool _isTutorial = false;
};

}  // namespace sv
