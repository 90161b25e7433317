/*
 * Deletes the saved keys of the tutorials found below the checker's node, then reloads the
 * gameplay scene. Without a checker, nothing is deleted or reloaded.
 */
#include "debug/cheats/uncomplete_tutorials.h"

#include "core/save/save_controller.h"
#include "debug/cheats/progress_cheats.h"
#include "engine/prelude.h"
#include "garage/screen/garage_screen.h"
#include "ui/tutorials/tutorial_checker.h"
#include "ui/tutorials/tutorial_conditions.h"

namespace sv {

SV_COMPONENT(UncompleteTutorials);

void UncompleteTutorials::OnClick() {
  BaseButton::OnClick();
  const Ref<TutorialChecker> checker = TutorialChecker::instance();
  if (!checker) return Log::Warning("[UncompleteTutorials] There are no tutorials in this scene.");
  for (const TutorialConditions* tutorial : checker->node().GetComponentsInChildren<TutorialConditions>()) {
    // A tutorial without a key has no entry of its own to forget, and the second delete below
    // would be left with the bare suffix as its key.
    if (tutorial->key.empty()) continue;
    SaveController::DeleteKey(tutorial->key);
    // A garage lesson that shows again tops up its price again.
    SaveController::DeleteKey(tutorial->key + std::string(GarageScreen::TUTORIAL_PAID_SUFFIX));
  }
  ReloadGameplayScene("UncompleteTutorials");
}

}  // namespace sv
