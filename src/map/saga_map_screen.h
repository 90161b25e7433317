#pragma once

#include "engine/base/event.h"
#include "ui/screens/ui_screen.h"

namespace sv {

/// The hub. When it shows after a run it unlocks what the run earned, then tells whoever waits that it is ready.
// TODO(#6): the hill of level nodes, their progress bars, the side buttons and the chain of pending events.
class SagaMapScreen : public UIScreen {
 public:
  /// Raised each time the map has set itself up.
  static Event<>& EventSagaMapInitialized();

  void Describe(Fields& fields) override;
  void SetActive(bool animate) override;
  void SetInactive(bool animate) override;
  void OnShowAnimationComplete() override;

  /// Unlocks the selected level's successors once it is completed, or else selects the end of its branch.
  void CheckLevelUnlock();
  void AnimateProgressBarAtLevel(int level, float previousProgress, float currentProgress);
  void SetProgressBarValueAtLevel(int level, float toProgress);

  bool forcePlayerToGarage = false;

 private:
  /// Scenery for the hub to stand over while no level is spawned.
  // TODO(#6): the map's own hill takes its place.
  Ref<Node> _backdrop;
};

}  // namespace sv
