/*
 * Offers a moment in the game to the tutorials below its node and lets the first one that accepts
 * take it. The checker is reached through a global reference set on creation, and it keeps no
 * list, gathering the tutorials afresh for each query.
 */
#include "ui/tutorials/tutorial_checker.h"

#include "engine/prelude.h"
#include "ui/tutorials/tutorial_conditions.h"

namespace sv {

SV_COMPONENT(TutorialChecker);

Ref<TutorialChecker> TutorialChecker::instance() { return Global<Ref<TutorialChecker>>(); }

void TutorialChecker::OnCreate() { Global<Ref<TutorialChecker>>() = this; }

std::vector<TutorialConditions*> TutorialChecker::tutorials() const {
  return node().GetComponentsInChildren<TutorialConditions>();
}

bool TutorialChecker::CheckTutorials(bool isBeforeLootboxes, const std::function<void()>& onPopupClose) {
  // Stopping at the first true matters: a tutorial that answers true has already started its
  // popup, so asking further could start a second.
  return std::ranges::any_of(
      tutorials(), [&](auto* tutorial) { return tutorial->CheckLevelConditions(isBeforeLootboxes, onPopupClose); });
}

bool TutorialChecker::CheckTutorials(const WeaponVariable& equippedWeapon, const std::function<void()>& onPopupClose) {
  return std::ranges::any_of(
      tutorials(), [&](auto* tutorial) { return tutorial->CheckWeaponConditions(equippedWeapon, onPopupClose); });
}

std::vector<Ref<TutorialConditions>> TutorialChecker::GetTutorialsWithFreeUpgrades() const {
  std::vector<Ref<TutorialConditions>> found;
  for (TutorialConditions* tutorial : tutorials()) {
    // Only the flag is read, so this query shows nothing.
    if (tutorial->hasFreeUpgrade) found.emplace_back(tutorial);
  }
  return found;
}

}  // namespace sv
