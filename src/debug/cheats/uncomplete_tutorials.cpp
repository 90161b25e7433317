#include "debug/cheats/uncomplete_tutorials.h"

#include "core/save/save_controller.h"
#include "debug/cheats/progress_cheats.h"
#include "engine/prelude.h"
#include "ui/tutorials/tutorial_checker.h"
#include "ui/tutorials/tutorial_conditions.h"

namespace sv {

SV_COMPONENT(UncompleteTutorials);

void UncompleteTutorials::OnClick() {
  BaseButton::OnClick();
  const Ref<TutorialChecker> checker = TutorialChecker::instance();
  if (!checker) return Log::Warning("[UncompleteTutorials] There are no tutorials in this scene.");
  for (const TutorialConditions* tutorial : checker->node().GetComponentsInChildren<TutorialConditions>()) {
    if (!tutorial->key.empty()) SaveController::DeleteKey(tutorial->key);
  }
  ReloadGameplayScene("UncompleteTutorials");
}

}  // namespace sv
