/*
 * Decides whether one tutorial is due and shows its pages. Level checks weigh progress, the
 * current screen and the lootbox stage; weapon checks compare the equipped kind. Both end in
 * `ForceShowPopup`, and closing the pages may save the key, marks the tutorial as shown for this
 * scene and only then calls back.
 */
#include "ui/tutorials/tutorial_conditions.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "ui/popups/modal_info.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(TutorialConditions);

void TutorialConditions::Describe(Fields& fields) {
  fields("showType", showType);
  fields("weaponEquip", weaponEquip);
  fields("value", value);
  fields("showLocation", showLocation);
  fields("showBeforeLootboxes", showBeforeLootboxes);
  fields("hasFreeUpgrade", hasFreeUpgrade);
  fields("weaponToBuy", weaponToBuy);
  fields("key", key);
  fields("setKeyOnClose", setKeyOnClose);
  fields("popupInfoPath", popupInfoPath);
}

bool TutorialConditions::IsCorrectLevel() const {
  if (showType != ShowType::OnLevelUnlock && showType != ShowType::OnLevelComplete) return false;
  // A scene without levels has none to count.
  LevelController* controller = LevelController::instance();
  if (!controller) return false;
  const LevelProgress& progress = controller->progress();
  const auto& levels = showType == ShowType::OnLevelUnlock ? progress.unlockedLevels() : progress.completedLevels();
  // A threshold, not an exact match: with a value of 3 it holds at 3 levels and at any number
  // above.
  return std::ssize(levels) >= value.Value();
}

// Any stored value other than 1 counts as not set.
bool TutorialConditions::IsKeySet() const { return SaveController::GetInt(key) == 1; }

void TutorialConditions::SetAsComplete() { SaveController::SetInt(key, 1, SaveLocation::LocalAndCloud); }

bool TutorialConditions::CheckLevelConditions(bool isBeforeLootboxes, const Callback& onPopupClose) {
  if (!WillShowTutorial()) return false;
  const ScreenType screen = UIController::instance()->currentActiveScreen;
  // A garage tutorial that is due while the map is open does not show here. It only flags the map
  // to send the player to the garage, and the screen test below then answers false.
  if (screen == ScreenType::SagaMap && showLocation == ScreenType::MainGarage) {
    if (const Ref<SagaMapScreen> map = UIController::instance()->screenSagaMap<SagaMapScreen>()) {
      map->forcePlayerToGarage = true;
    }
  }
  if (screen != showLocation) return false;
  // The lootbox stage counts on the map alone; on other screens the argument is ignored.
  if (screen == ScreenType::SagaMap && showBeforeLootboxes != isBeforeLootboxes) return false;
  ForceShowPopup(onPopupClose);
  return true;
}

bool TutorialConditions::CheckWeaponConditions(const WeaponVariable& weaponEquipped, const Callback& onPopupClose) {
  if (showType != ShowType::OnEquip || HasShownBefore()) return false;
  // By kind, because with downloaded sheets an owned weapon has a copy of the template.
  if (!weaponEquip || weaponEquip->weaponType != weaponEquipped.weaponType) return false;
  ForceShowPopup(onPopupClose);
  return true;
}

void TutorialConditions::ForceShowPopup(const Callback& onPopupClose) {
  const auto pages = Content::Find<ModalInfo>("Tutorials/" + popupInfoPath);
  // Without pages the tutorial counts as closed at once, so the callback runs before the check
  // returns true.
  if (!pages || pages->info.empty()) return OnPagesClosed(onPopupClose);
  ModalPopup::ShowPopupSequence(pages->info, [self = Ref(this), onPopupClose] { self->OnPagesClosed(onPopupClose); });
}

void TutorialConditions::OnPagesClosed(const Callback& onPopupClose) {
  // A tutorial with a free upgrade does not save its key on closing, even with `setKeyOnClose` on;
  // it is only marked for this scene.
  if (setKeyOnClose && !hasFreeUpgrade) SetAsComplete();
  // Before the callback, which may well check the tutorials again.
  _hasShownThisScene = true;
  if (onPopupClose) onPopupClose();
}

}  // namespace sv
