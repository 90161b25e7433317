/*
 * Hands each data member of a checkpoint's reward to Fields under a string key; the chest picture
 * is absent because chestIndex() works it out from rarity.
 */
#include "run/levels/checkpoint_reward.h"

#include "engine/content/fields.h"

namespace sv {

void CheckpointReward::Describe(Fields& fields) {
  fields("hasReward", hasReward);
  fields("weaponRewards", weaponRewards);
  fields("machineRewards", machineRewards);
  fields("cosmeticRewards", cosmeticRewards);
  fields("coinReward", coinReward);
  fields("gemReward", gemReward);
  fields("coinBonusReward", coinBonusReward);
  fields("energyReward", energyReward);
  fields("shardReward", shardReward);
  fields("unlockRewards", unlockRewards);
  fields("rarity", rarity);
  fields("distance", distance);
}

}  // namespace sv
