/*
 * Looks up a level's minimum coin bonus in a table with one entry per band of levels.
 */
#include "economy/coin_bonus_rewards.h"

#include "engine/prelude.h"

namespace sv {

SV_ASSET(CoinBonusRewards);

void CoinBonusRewards::Describe(Fields& fields) {
  fields("levelsPerBonus", levelsPerBonus);
  fields("minCoinBonuses", minCoinBonuses);
}

int CoinBonusRewards::GetMinCoinBonus(int level) const {
  if (minCoinBonuses.empty()) return 0;
  // At 10 levels a band, level 25 is in band 2. A band size of 0 would divide by zero, so it means
  // band 0.
  const int band = levelsPerBonus == 0 ? 0 : level / levelsPerBonus;
  return minCoinBonuses[Clamp<int>(band, 0, minCoinBonuses.size() - 1)];
}

}  // namespace sv
