#pragma once

#include <memory>
#include <span>

#include "run/progress/level_record.h"
#include "run/progress/level_status.h"

namespace sv {

/// How far the player has come in a level set, and the rules by which that changes. Every change is saved at once.
class LevelProgress {
 public:
  /// Reads the save, and writes nothing.
  explicit LevelProgress(std::shared_ptr<const SimpleLevelSet> levels);

  void Save() const { record.Save(); }

  const std::vector<int>& unlockedLevels() const { return record.unlockedLevels; }
  const std::vector<int>& completedLevels() const { return record.completedLevels; }
  const std::vector<float>& levelProgress() const { return record.levelProgress; }
  const std::vector<LevelCheckpointId>& claimedLevelRewards() const { return record.claimedLevelRewards; }

  /// 0 when there is none, as with the next.
  int lastUnlockedLevelNumber() const;
  int lastCompletedLevelNumber() const;
  /// Whole checkpoints passed in the last unlocked level.
  int lastCompletedCheckpoint() const;
  /// Whole checkpoints passed in all levels together.
  int CountCompletedSegments() const;
  /// In checkpoints; -1 for a level that was never played or does not exist.
  float GetProgress(int levelNumber) const;
  LevelStatus GetStatus(int levelNumber) const;
  bool IsLevelUnlocked(int levelNumber) const;
  bool IsLevelCompleted(int levelNumber) const;
  bool IsRewardClaimed(int levelNumber, int checkpointIndex) const;
  bool IsEventRewardClaimed(int checkpointIndex) const;

  /// Where play goes on from a level: the unlocked, uncompleted levels that it leads to, and with
  /// `includeTerminalLevels` completed ones that lead nowhere. For a locked level, the nearest unlocked one before it.
  std::vector<int> GetEndBranchesOfLevel(int levelNumber, bool includeTerminalLevels) const;

  void SetProgress(int levelNumber, float progress);
  void SetLevelCompleted(int levelNumber);
  /// Appends the level's successors, even those that are unlocked already.
  void SetNextLevelsUnlocked(int levelNumber);
  void SetUnclaimedRewardsClaimed();
  /// The same for the event's level: it pays each checkpoint once an event.
  void SetUnclaimedEventRewardsClaimed();
  /// Forgets the event's claims: a new event has begun.
  void ClearEventRewardClaims();
  void ClearUnclaimedRewards() { unclaimedLevelRewards.clear(); }

  // For the debug menu.
  /// Appends those of the level's successors that are not unlocked yet.
  void SetNextLevelsUnlockedOnce(int levelNumber);
  /// Makes the level the last unlocked one, where the map and Play go on from; it is listed once.
  void SetLevelUnlockedLast(int levelNumber);
  void SetNextLevelsLocked(int levelNumber);
  void SetLevelProgressComplete(int levelNumber);
  /// Forgets every level but these.
  void RemoveUncompletedLevels(std::span<const int> levelsToComplete);

  /// Earned in this run and not yet paid. Neither list is saved.
  std::vector<LevelCheckpointId> unclaimedLevelRewards;
  std::vector<int> unclaimedEventLevelRewards;

 private:
  int FindUnlockedLevelBefore(int levelNumber) const;

  std::shared_ptr<const SimpleLevelSet> levels;
  LevelRecord record;
};

}  // namespace sv
