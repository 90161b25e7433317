#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace sv {

/// The least that a coin bonus is worth, for each band of levels.
class CoinBonusRewards : public Asset {
 public:
  void Describe(Fields& fields) override;
  /// The last band's for a level past them all; 0 without bands.
  int GetMinCoinBonus(int level) const;

  int levelsPerBonus = 10;
  std::vector<int> minCoinBonuses;
};

}  // namespace sv
