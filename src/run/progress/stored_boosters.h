#pragma once

#include <array>
#include <map>

#include "economy/booster_type.h"

namespace sv {

/// The boosters that the player has in stock for coming runs.
class StoredBoosters {
 public:
  /// The types that are saved, in the order in which a run switches them on.
  static constexpr std::array TYPES = {BoosterType::DamageDoubler, BoosterType::FreeContinue, BoosterType::CoinDoubler};

  /// A count that cannot be read is logged and taken as 0.
  void Load();
  void Save() const;

  int GetNumBoosters(BoosterType type) const;
  /// Saves, as does the next.
  void AddBooster(BoosterType type);
  /// Uses one up, if there is one.
  bool TakeBooster(BoosterType type);

 private:
  std::map<BoosterType, int> _numBoosters;
};

}  // namespace sv
