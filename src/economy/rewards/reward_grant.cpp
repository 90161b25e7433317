/*
 * Hands the contents of a bundle to the inventory, the wallet, the cosmetics, the boosters and the
 * energy pool. The path decides where some of it goes: machines and boosters are given on the
 * lootbox path only, and coins and energy take a different route there. Nothing records that a
 * bundle has been given, so each call to Grant gives it again.
 */
#include "economy/rewards/reward_grant.h"

#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/shards/shard.h"
#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

void GrantWeapon(const WeaponReward& reward, std::string_view placement) {
  const auto variable = WeaponController::GetWeapon(reward.weaponIndex);
  // An unknown kind is logged and skipped, and the rest of the bundle is still given.
  if (!variable) return Log::Error("[RewardGrant] There is no weapon of kind {}.", reward.weaponIndex);
  const auto weapon = std::make_shared<Weapon>(*variable, reward.starRating(), true);
  Inventory::activeInventory().AddToInventory(weapon);
  AnalyticsController::tracker().TrackHexPartUnlocked(variable->unlocalizedItemName, placement, weapon->tierNumber(),
                                                      weapon->power());
}

void GrantMachine(const MachineReward& reward, std::string_view placement) {
  const auto variable = WeaponController::LoadMachineVariableTemplate(reward.id);
  if (!variable) return Log::Error("[RewardGrant] There is no machine {}.", reward.id);
  Inventory::activeInventory().AddToInventory(std::make_shared<Machine>(variable, true));
  AnalyticsController::tracker().TrackHexPartUnlocked(reward.id, placement, 0, 0);
}

void GrantEnergy(int amount, GrantPath path, std::string_view placement) {
  EnergyController& energy = *EnergyController::instance();
  // Off the lootbox path the controller gets the amount as it is; on it, the main pool is paid
  // directly and a negative amount is worked out first.
  if (path != GrantPath::Lootbox) return energy.AddEnergy(amount, placement);
  energy.mainEnergyTracker()->AddEnergy(RewardGrant::ComputeEnergyToAdd(amount), placement);
}

}  // namespace

void RewardGrant::Grant(const LootboxReward& bundle, GrantPath path, std::string_view placement) {
  const bool isLootbox = path == GrantPath::Lootbox;
  CoinsController& wallet = *CoinsController::instance();

  for (const WeaponReward& weapon : bundle.weapons) GrantWeapon(weapon, placement);
  if (isLootbox) {
    for (const MachineReward& machine : bundle.machines) GrantMachine(machine, placement);
  }
  for (const CosmeticReward& item : bundle.cosmetics) CosmeticLoader::instance()->AddCosmetic(item.type, item.id);
  // Only shards already drawn are given. The count in shardReward is not read here, so it has to
  // be turned into shards beforehand.
  if (!bundle.shards.empty()) GiveShards(bundle.shards);
  if (isLootbox) {
    for (BoosterType booster : bundle.boosters) LevelController::instance()->boosters().AddBooster(booster);
  }
  if (bundle.coinReward > 0) (isLootbox ? wallet.coins() : wallet.activeCoins()).Add(bundle.coinReward, placement);
  if (bundle.gemReward > 0) wallet.gems().Add(bundle.gemReward, placement);
  // Tested against 0 and not for being positive, since a negative amount has a meaning of its own
  // in ComputeEnergyToAdd.
  if (bundle.energyReward != 0) GrantEnergy(bundle.energyReward, path, placement);
}

void RewardGrant::GiveShards(const std::vector<std::shared_ptr<Shard>>& shards) {
  Inventory::Shards copies;
  for (const auto& stack : shards) {
    // New stacks are made, so the inventory does not share its shards with the bundle; null
    // entries are skipped.
    if (stack) copies.push_back(stack->shardable()->CreateShard(stack->numShards()));
  }
  Inventory::activeInventory().AddToInventory(copies);
}

// A negative reward means filling the pool by at most that much. For -5, a pool at 7 of 10 gets 3,
// one at 2 of 10 gets 5, and one at 12 of 10 gets 0.
int RewardGrant::ComputeEnergyToAdd(int energyReward) {
  if (energyReward >= 0) return energyReward;
  const EnergyTracker& pool = *EnergyController::instance()->mainEnergyTracker();
  // The sign is flipped by a saturating multiply because the lowest int has no positive
  // counterpart.
  return Clamp(pool.maxEnergy() - pool.energy(), 0, SaturatingMultiply(energyReward, -1));
}

}  // namespace sv
