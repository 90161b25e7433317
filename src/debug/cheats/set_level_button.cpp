/*
 * Moves the campaign to a typed level. MoveProgressTo rewrites the progress: it forgets what is
 * not on the way, completes the levels before the target and makes the target the last one
 * unlocked. With rewards on, PayLevel grants items straight to the inventory, while its coins are
 * returned up to OnClick, which adds them in one go. The reload comes last, so that the scene
 * starts from the finished state.
 */
#include "debug/cheats/set_level_button.h"

#include "debug/cheats/progress_cheats.h"
#include "debug/menu/debug_input.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"
#include "engine/ui/controls/text_field.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "run/progress/level_progress.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

bool OwnsMachine(const Inventory& inventory, std::string_view id) {
  return std::ranges::any_of(inventory.machines(), [id](const auto& machine) { return machine->id() == id; });
}

// Gives the weapons, cosmetics and machines of one checkpoint; its coins are left to the caller. A
// weapon kind or machine that cannot be found is logged and skipped, and the rest is still given.
void GrantItems(const CheckpointReward& reward) {
  Inventory& inventory = Inventory::activeInventory();
  for (const WeaponReward& weapon : reward.weaponRewards) {
    if (!WeaponController::GetWeapon(weapon.weaponIndex)) {
      Log::Warning("[SetLevelButton] There is no weapon of kind {} to give.", weapon.weaponIndex);
      continue;
    }
    inventory.AddToInventory(std::make_shared<Weapon>(weapon.weaponIndex, 1, Weapon::NO_SLOT, false));
  }
  // Without a cosmetic loader the cosmetics are passed over silently, and the machines below are
  // still given.
  if (Ref<CosmeticLoader> cosmetics = CosmeticLoader::instance()) {
    for (const CosmeticReward& cosmetic : reward.cosmeticRewards) cosmetics->AddCosmetic(cosmetic.type, cosmetic.id);
  }
  for (const MachineReward& machine : reward.machineRewards) {
    // A second copy of a machine would stand beside the first in the garage.
    if (OwnsMachine(inventory, machine.id)) continue;
    const auto variable = WeaponController::LoadMachineVariableTemplate(machine.id);
    if (!variable) {
      Log::Warning("[SetLevelButton] There is no machine {} to give.", machine.id);
      continue;
    }
    inventory.AddToInventory(std::make_shared<Machine>(variable, false));
  }
}

}  // namespace

SV_COMPONENT(SetLevelButton);

void SetLevelButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("inputField", inputField);
  fields("withRewards", withRewards);
  fields("completionBonus", completionBonus);
  fields("coinRewardMultiplier", coinRewardMultiplier);
}

void SetLevelButton::OnClick() {
  BaseButton::OnClick();
  const std::optional<int> target = DebugInput::ReadWholeNumber(inputField.get(), "SetLevelButton");
  if (!target) return;
  LevelController* controller = LevelController::instance();
  CoinsController* wallet = CoinsController::instance();
  // Checked before the move, as otherwise progress and items could change with no wallet to take
  // the coins.
  if (!controller || !wallet)
    return Log::Warning("[SetLevelButton] The scene's controllers are missing: nothing changed.");
  const std::optional<int> coins = MoveProgressTo(*target, controller->mainLevelSet(), controller->progress());
  // No value means that the level was refused, so there is no reload. A value of 0 is a successful
  // move that paid nothing, and still reloads.
  if (!coins) return;
  if (*coins > 0) wallet->coins().Add(*coins);
  ReloadGameplayScene("SetLevelButton");
}

std::optional<int> SetLevelButton::MoveProgressTo(int target, const SimpleLevelSet& levels,
                                                  LevelProgress& progress) const {
  if (!levels.HasLevel(target)) {
    Log::Warning("[SetLevelButton] There is no level {}: the levels run from 1 to {}.", target, levels.GetLevelCount());
    return std::nullopt;
  }
  const std::vector<LevelNode> path = levels.GetAllLevelsTo(target);
  std::string numbers;
  for (const LevelNode& node : path) numbers += std::to_string(node.levelNumber) + ", ";
  Log::Info("[SetLevelButton] {}", numbers);

  std::vector<int> keep;
  keep.reserve(path.size());
  for (const LevelNode& node : path) keep.push_back(node.levelNumber);
  // Relies on the target being the last entry of the path. For a path of 1, 2, 3 the list becomes
  // 1, 2, so level 3 loses its completion along with the levels off the path.
  keep.pop_back();
  progress.RemoveUncompletedLevels(keep);

  // A level on several ways to the target is listed once for each, and pays only the first time, as by then it is
  // completed.
  int coins = 0;
  for (const LevelNode& node : path) {
    if (progress.IsLevelCompleted(node.levelNumber)) continue;
    if (withRewards) coins = SaturatingAdd(coins, PayLevel(levels.GetLevel(node.levelNumber)));
    // The target has been paid by now if rewards are on, but it has to stay uncompleted, so it
    // leaves the loop body before the two calls below.
    if (node.levelNumber == target) continue;
    progress.SetNextLevelsUnlockedOnce(node.levelNumber);
    progress.SetLevelCompleted(node.levelNumber);
  }
  // Whatever was completed before, the map and Play go on from the target.
  progress.SetLevelUnlockedLast(target);
  return coins;
}

// Checkpoint coins count at face value, and the multiplier applies to the sum of the rows'
// bonuses. Checkpoints of 100 and 50 with two rows of 20 and a multiplier of 2.5 give 150 + 100 =
// 250. The sums saturate instead of overflowing. Items are granted along the way, so a second call
// for the same level would grant them again.
int SetLevelButton::PayLevel(const GameLevel& level) const {
  int coins = 0;
  for (const CheckpointReward& reward : level.GetRewards(false)) {
    coins = SaturatingAdd(coins, reward.coinReward);
    GrantItems(reward);
  }
  int bonus = 0;
  for (const LevelSpawn& row : level.spawns) bonus = SaturatingAdd(bonus, row.completionBonus);
  return SaturatingAdd(coins, RoundToInt(static_cast<double>(coinRewardMultiplier) * bonus));
}

}  // namespace sv
