/*
 * Gives checkpoint weapons, cosmetics, coins and gems, completes the levels of the main set, and
 * then reloads the gameplay scene. OnClick makes sure of both controllers first, because
 * UnlockEverything uses them without a check; a direct caller must do the same.
 */
#include "debug/cheats/unlock_everything_button.h"

#include "debug/cheats/items_give_all_buttons.h"
#include "debug/cheats/progress_cheats.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

// Adds to the main inventory, whichever one is active. A checkpoint gives the first of its
// weapons, with the star rating of the reward; further weapons in the same reward are left out. An
// unknown kind is logged and skipped, and the loop goes on.
void GiveCheckpointWeapons(const SimpleLevelSet& levels) {
  Inventory& inventory = Inventory::mainInventory();
  for (const GameLevel& level : levels.levels) {
    for (const CheckpointReward& reward : level.GetRewards(false)) {
      if (!reward.hasReward || reward.weaponRewards.empty()) continue;
      const WeaponReward& first = reward.weaponRewards.front();
      const auto variable = WeaponController::GetWeapon(first.weaponIndex);
      if (!variable) {
        Log::Warning("[UnlockEverythingButton] There is no weapon of kind {} to give.", first.weaponIndex);
        continue;
      }
      inventory.AddToInventory(std::make_shared<Weapon>(*variable, first.starRating(), false));
    }
  }
}

void CompleteEveryLevel(const SimpleLevelSet& levels, LevelProgress& progress) {
  for (const LevelNode& node : levels.nodes) {
    progress.SetNextLevelsUnlockedOnce(node.levelNumber);
    progress.SetLevelCompleted(node.levelNumber);
    // Marks the level's own progress as complete too, a step that SetLevelButton does not take
    // when it completes a level.
    progress.SetLevelProgressComplete(node.levelNumber);
  }
}

}  // namespace

SV_COMPONENT(UnlockEverythingButton);

void UnlockEverythingButton::OnClick() {
  BaseButton::OnClick();
  if (!LevelController::instance() || !CoinsController::instance()) {
    return Log::Warning("[UnlockEverythingButton] The scene's controllers are missing: nothing changed.");
  }
  UnlockEverything();
  ReloadGameplayScene("UnlockEverythingButton");
}

void UnlockEverythingButton::UnlockEverything() {
  LevelController& controller = *LevelController::instance();
  GiveCheckpointWeapons(controller.mainLevelSet());
  // If the scene has no cosmetics this just logs, and the steps after it still run.
  GiveAllCosmeticsButton::GiveAll();
  CoinsController::instance()->coins().Add(COINS);
  CoinsController::instance()->gems().Add(GEMS);
  CompleteEveryLevel(controller.mainLevelSet(), controller.progress());
  WeaponController::UnlockSingleAdBoulderSlot();
}

}  // namespace sv
