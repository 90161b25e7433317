#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward.h"

namespace sv {

/// What passing one checkpoint pays, the first time.
struct CheckpointReward {
  /// Coins alone; no reward at all for 0.
  static CheckpointReward OfCoins(int coins) { return {.hasReward = coins > 0, .coinReward = coins}; }

  void Describe(Fields& fields);
  /// Which of the three chest pictures stands for it.
  int chestIndex() const { return rarity == 2 ? 0 : rarity == 1 ? 2 : 1; }

  bool hasReward = false;
  std::vector<WeaponReward> weaponRewards;
  std::vector<MachineReward> machineRewards;
  std::vector<CosmeticReward> cosmeticRewards;
  int coinReward = 1000;
  int gemReward = 0;
  int coinBonusReward = 0;
  int energyReward = 0;
  int shardReward = 0;
  std::vector<std::string> unlockRewards;
  int rarity = 0;
  /// Metres from the level's start.
  float distance = 0;

  bool operator==(const CheckpointReward&) const = default;
};

}  // namespace sv
