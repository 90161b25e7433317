#pragma once

#include "run/levels/simple_level_set.h"

namespace sv {

/// Seven levels of two rows, which branch after 3 and merge at 6: 1 > 2 > 3 > (4, 5) > 6 > 7.
inline std::shared_ptr<SimpleLevelSet> BranchingLevels() {
  auto set = std::make_shared<SimpleLevelSet>();
  set->nodes = {{1, false, {2}}, {2, false, {3}}, {3, false, {4, 5}}, {4, false, {6}},
                {5, false, {6}}, {6, false, {7}}, {7, false, {}}};
  GameLevel level;
  level.spawns.assign(2, {.numCheckPoints = 1});
  level.mainRewards = {{.hasReward = true, .distance = 40}, {.hasReward = true, .distance = 99.5f}};
  set->levels.assign(set->nodes.size(), level);
  set->InitializeBranches();
  return set;
}

}  // namespace sv
