#pragma once

namespace sv {

/// The saved counts of runs, which go on across launches.
class Streaks {
 public:
  static int winStreak();
  static void SetWinStreak(int wins);
  static int loseStreak();
  static void SetLoseStreak(int losses);
  /// Runs in a row that reached no new checkpoint.
  static int noProgressStreak();
  static void SetNoProgressStreak(int runs);
  /// Runs lost since the last level was unlocked.
  static int levelAttempts();
  static void SetLevelAttempts(int runs);
  /// Runs started. `StateController` counts them.
  static int numGames();
};

}  // namespace sv
