#pragma once

#include <array>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/content/asset.h"
#include "weapons/model/weapon_type.h"

namespace sv {

class CosmeticItem;

/// A weapon that a step of the chain may give.
struct ChainWeaponReward {
  void Describe(Fields& fields);
  /// With `useRoadmapPowerLevel`, the level at which the main levels give this weapon, where one of them does;
  /// otherwise `level`.
  int GetRoadmapLevel() const;

  WeaponType weaponType = WeaponType::Spikes;
  bool useRoadmapPowerLevel = false;
  int level = 1;
};

/// What the five steps of the chain pay. A step with coin amounts pays coins, by the number of chains completed;
/// one without pays its gems.
class ChainRewardsList : public Asset {
 public:
  static constexpr int NUM_STEPS = 5;

  void Describe(Fields& fields) override;

  /// Index 0 is step 1.
  bool HasCoinsReward(int index) const { return !GetCoinReward(index).empty(); }
  /// Any index other than 1 to 4 reads step 1's.
  const std::vector<int>& GetCoinReward(int index) const;
  /// 0 outside 0 to 4.
  int GetGemReward(int index) const;
  /// The first cosmetic from that index on that the player does not own; null when there is none.
  const CosmeticReward* GetCosmetic(int index) const;
  /// The first unowned cosmetic from a random index on, past the end and round again; null when all are owned.
  const CosmeticReward* GetRandomUnownedCosmetic() const;

  std::array<int, NUM_STEPS> gemRewards{};
  std::array<std::vector<int>, NUM_STEPS> coinRewards;

  // Kinds of reward that the chain does not pay now.
  std::vector<CosmeticReward> cosmeticRewards;
  int energyReward = 0;
  int maxEnergyReward = 0;
  int weaponShards = 0;
  std::vector<ChainWeaponReward> weaponRewards;
};

}  // namespace sv
