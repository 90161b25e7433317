#pragma once

#include <string_view>
#include <vector>

#include "core/json_fwd.h"

namespace sv {

class LocalizationVariable;
class SimpleLevelSet;

/// One checkpoint of the campaign: a level from 1, and an index from 0.
struct LevelCheckpointId {
  int levelNumber;
  int checkpointIndex;

  bool operator==(const LevelCheckpointId&) const = default;
};

/// The player's way through the campaign, as it is saved.
struct LevelRecord {
  static constexpr std::string_view UNLOCKED_LEVELS_KEY = "UNLOCKED_LEVELS";
  static constexpr std::string_view COMPLETED_LEVELS_KEY = "COMPLETED_LEVELS";
  static constexpr std::string_view LEVEL_PROGRESS_KEY = "LEVEL_PROGRESS";
  static constexpr std::string_view CLAIMED_LEVEL_REWARDS_KEY = "CLAIMED_LEVEL_REWARDS";
  static constexpr std::string_view CLAIMED_EVENT_LEVEL_REWARDS_KEY = "CLAIMED_EVENT_LEVEL_REWARDS";
  static constexpr float NEVER_PLAYED = -1;

  /// What the save holds now. Damage is logged and costs only the entries it touches; at least one level is unlocked.
  static LevelRecord Load(const SimpleLevelSet& levels);
  /// The saved lists as they stand, without a level set to check them against: the levels unlocked, [1] when none
  /// are saved, and the best progress of each level, empty when none is saved. Entries that are no number are left
  /// out.
  static std::vector<int> GetSavedUnlockedLevels();
  static std::vector<float> GetSavedLevelProgress();
  /// Sets the two variables to the furthest level and checkpoint of a save snapshot.
  static void UpdateLevelSaveSummaryVariables(const Json& node, LocalizationVariable& levelLocVariable,
                                              LocalizationVariable& checkpointLocVariable);

  /// Writes all but the event's claims, which `SaveEventClaims` writes.
  void Save() const;
  void SaveEventClaims() const;
  /// Forgets the event's claims here and in the save: a new event pays its checkpoints afresh.
  static void DeleteEventClaims();

  /// In the order of unlocking.
  std::vector<int> unlockedLevels;
  /// The most recently completed last.
  std::vector<int> completedLevels;
  /// For each level, the best progress in checkpoints, or `NEVER_PLAYED`.
  std::vector<float> levelProgress;
  std::vector<LevelCheckpointId> claimedLevelRewards;
  /// The checkpoints of the current event's level that have paid.
  std::vector<int> claimedEventLevelRewards;
};

}  // namespace sv
