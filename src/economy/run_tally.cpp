/*
 * Computes a finished run's bonuses and coin multiplier from its tally and the level's spawn rows.
 */
#include "economy/run_tally.h"

#include "engine/base/math.h"
#include "run/levels/game_level.h"

namespace sv {
namespace {

constexpr float BONUS_SHARE_PER_WIN = 0.2f;

}  // namespace

int RunTally::CompletionBonuses(const GameLevel& level) const {
  int64_t sum = 0;
  // Never reads past the level's rows, whatever the count of checkpoints.
  const int rowsPassed = std::min<int>(checkpointsPassed, level.spawns.size());
  for (int row = spawnPointSegment; row < rowsPassed; ++row) sum += level.spawns.at(row).completionBonus;
  if (isWon) sum += int64_t{level.lastSpawn().completionBonus} + coinRewardBonus;
  if (goalProgress >= 1) {
    const int bonus = level.firstSpawn().completionBonus;
    // With a bonus of 200, a progress of 1.3 pays 60; from 2 on it pays the full 200.
    sum += Clamp(RoundToInt((goalProgress - 1) * bonus), 0, bonus);
  }
  return ToInt(sum);
}

int RunTally::WinStreakBonus(const GameLevel& level) const {
  if (!isWon) return 0;
  // A streak of 3 gives a share of 0.4, so 80 of 200.
  return RoundToInt(Clamp01((winStreak - 1.0f) * BONUS_SHARE_PER_WIN) * level.firstSpawn().completionBonus);
}

float RunTally::CoinMultiplier() const {
  float multiplier = coinRewardMultiplier;
  // Doublers multiply each other: all three make 8 times.
  for (bool isDoubled : {hasTimedCoinDoubler, hasCoinDoubler, hasCoinDoublerUpgrade}) {
    if (isDoubled) multiplier *= 2;
  }
  return multiplier;
}

}  // namespace sv
