#pragma once

namespace sv {

class GameLevel;

/// The figures of a run that decide what it pays, and the bonuses that follow from them.
struct RunTally {
  /// For the checkpoints passed, for a win, and for beating a counted goal by a margin.
  int CompletionBonuses(const GameLevel& level) const;
  /// Nothing for a first win, and the level's whole bonus from the sixth in a row.
  int WinStreakBonus(const GameLevel& level) const;
  float CoinMultiplier() const;

  /// 0 at the start and 1 at the finish line; not clamped.
  float completionProgress = 0;
  int killedZombies = 0;
  int spawnPointSegment = 0;
  int checkpointsPassed = 0;
  /// See `LevelGoalExtensions::GetProgress`.
  float goalProgress = 0;
  bool isWon = false;
  int winStreak = 0;

  int coinRewardBonus = 0;
  float coinRewardMultiplier = 1;
  bool hasCoinDoubler = false;
  bool hasCoinDoublerUpgrade = false;
  bool hasTimedCoinDoubler = false;
};

}  // namespace sv
