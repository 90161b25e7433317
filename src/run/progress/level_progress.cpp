/*
 * Answers questions about the player's progress and changes it, on one record that is loaded at
 * construction. Setters edit the record in memory and then write it to the save, while rewards
 * earned but unpaid wait in separate lists until they are marked as claimed. The order of the
 * unlocked and completed lists carries meaning: their last entry is the "last" level, so appending
 * a level again makes it the current one.
 */
#include "run/progress/level_progress.h"

#include "core/helpers/lists.h"
#include "engine/prelude.h"
#include "run/levels/simple_level_set.h"

namespace sv {

// The parameter is already moved from when the record loads, hence `this->levels`. This needs
// `levels` to be declared before `record`.
LevelProgress::LevelProgress(std::shared_ptr<const SimpleLevelSet> levels)
    : levels(std::move(levels)), record(LevelRecord::Load(*this->levels)) {}

int LevelProgress::lastUnlockedLevelNumber() const { return unlockedLevels().empty() ? 0 : unlockedLevels().back(); }

int LevelProgress::lastCompletedLevelNumber() const { return completedLevels().empty() ? 0 : completedLevels().back(); }

int LevelProgress::lastCompletedCheckpoint() const {
  if (lastUnlockedLevelNumber() == 0) Log::Warning("Could not load level progress");
  // A progress of 2.7 gives 2. Never played, or no unlocked level at all, gives -1 and so 0.
  return std::max(FloorToInt(GetProgress(lastUnlockedLevelNumber())), 0);
}

int LevelProgress::CountCompletedSegments() const {
  int count = 0;
  // The clamp keeps a level that was never played, stored as -1, from lowering the sum.
  for (float best : levelProgress()) count = SaturatingAdd(count, std::max(ToInt(best), 0));
  return count;
}

float LevelProgress::GetProgress(int levelNumber) const {
  return levels->HasLevel(levelNumber) ? levelProgress()[levelNumber - 1] : LevelRecord::NEVER_PLAYED;
}

LevelStatus LevelProgress::GetStatus(int levelNumber) const {
  // Completed is asked first, because completing a level does not take it off the unlocked list.
  if (IsLevelCompleted(levelNumber)) return LevelStatus::Completed;
  return IsLevelUnlocked(levelNumber) ? LevelStatus::Unlocked : LevelStatus::Locked;
}

bool LevelProgress::IsLevelUnlocked(int levelNumber) const { return Holds(unlockedLevels(), levelNumber); }

bool LevelProgress::IsLevelCompleted(int levelNumber) const { return Holds(completedLevels(), levelNumber); }

bool LevelProgress::IsRewardClaimed(int levelNumber, int checkpointIndex) const {
  return Holds(claimedLevelRewards(), LevelCheckpointId{levelNumber, checkpointIndex});
}

bool LevelProgress::IsEventRewardClaimed(int checkpointIndex) const {
  return Holds(record.claimedEventLevelRewards, checkpointIndex);
}

std::vector<int> LevelProgress::GetEndBranchesOfLevel(int levelNumber, bool includeTerminalLevels) const {
  if (!IsLevelUnlocked(levelNumber)) return {FindUnlockedLevelBefore(levelNumber)};

  std::vector<int> ends;
  // A depth-first walk over unlocked levels. If 1 is completed and leads to 2 and 3, both open and
  // uncompleted with nothing unlocked after them, the result is {3, 2}: the last one pushed is
  // looked at first. A level reached by two paths is listed once.
  for (std::vector<int> stack = {levelNumber}; !stack.empty();) {
    const LevelNode& node = levels->GetNode(stack.back());
    stack.pop_back();
    const bool isEnd = !IsLevelCompleted(node.levelNumber) || (includeTerminalLevels && node.next.empty());
    if (isEnd && !Holds(ends, node.levelNumber)) ends.push_back(node.levelNumber);
    for (int next : node.next) {
      if (IsLevelUnlocked(next)) stack.push_back(next);
    }
  }
  return ends;
}

int LevelProgress::FindUnlockedLevelBefore(int levelNumber) const {
  const std::vector<LevelNode> path = levels->GetAllLevelsTo(levelNumber);
  // Searched from the far end, so the nearest unlocked level is found first.
  for (auto node = path.rbegin(); node != path.rend(); ++node) {
    if (IsLevelUnlocked(node->levelNumber)) return node->levelNumber;
  }
  Log::Error("[LevelController] GetEndBranchesOflevel - Locked Level. Should not be here!");
  return 1;
}

void LevelProgress::SetProgress(int levelNumber, float progress) {
  // A level of the event set, played outside an event, has no place in the campaign's record.
  if (!levels->HasLevel(levelNumber))
    return Log::Warning("[LevelController] No level {} to record {} for.", levelNumber, progress);
  // Overwrites without comparing, so a caller that wants to keep the best value must compare
  // first.
  record.levelProgress[levelNumber - 1] = progress;
  Save();
}

void LevelProgress::SetLevelCompleted(int levelNumber) {
  // Erasing first moves a replayed level to the end: {1, 2, 3} becomes {1, 3, 2} when 2 is
  // completed again.
  std::erase(record.completedLevels, levelNumber);
  record.completedLevels.push_back(levelNumber);
  Save();
}

void LevelProgress::SetNextLevelsUnlocked(int levelNumber) {
  for (int next : levels->GetNode(levelNumber).next) record.unlockedLevels.push_back(next);
  Save();
}

void LevelProgress::SetUnclaimedRewardsClaimed() {
  for (const LevelCheckpointId& paid : unclaimedLevelRewards) record.claimedLevelRewards.push_back(paid);
  ClearUnclaimedRewards();
  Save();
}

void LevelProgress::SetUnclaimedEventRewardsClaimed() {
  for (int paid : unclaimedEventLevelRewards) {
    if (!IsEventRewardClaimed(paid)) record.claimedEventLevelRewards.push_back(paid);
  }
  unclaimedEventLevelRewards.clear();
  // Writes only the event's claims; the campaign's lists are not touched.
  record.SaveEventClaims();
}

void LevelProgress::ClearEventRewardClaims() {
  record.claimedEventLevelRewards.clear();
  unclaimedEventLevelRewards.clear();
  // This deletes only the saved key, so the lists in memory are emptied separately above.
  LevelRecord::DeleteEventClaims();
}

void LevelProgress::SetNextLevelsUnlockedOnce(int levelNumber) {
  for (int next : levels->GetNode(levelNumber).next) {
    if (!IsLevelUnlocked(next)) record.unlockedLevels.push_back(next);
  }
  Save();
}

void LevelProgress::SetLevelUnlockedLast(int levelNumber) {
  std::erase(record.unlockedLevels, levelNumber);
  record.unlockedLevels.push_back(levelNumber);
  Save();
}

void LevelProgress::SetNextLevelsLocked(int levelNumber) {
  std::vector<int> queue = {levelNumber};
  // The queue grows during the loop, so it is walked by index.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (int next : levels->GetNode(queue[i]).next) {
      // A level that is not unlocked ends its branch, which also stops a second visit by another
      // path. With 1, 2 and 3 in a row, all unlocked, locking from 1 leaves {1}.
      if (std::erase(record.unlockedLevels, next) == 0) continue;
      std::erase(record.completedLevels, next);
      queue.push_back(next);
    }
  }
  Save();
}

void LevelProgress::SetLevelProgressComplete(int levelNumber) {
  SetProgress(levelNumber, levels->GetLevel(levelNumber).totalProgress());
}

void LevelProgress::RemoveUncompletedLevels(std::span<const int> levelsToComplete) {
  const auto isForgotten = [&](int number) { return !Holds(levelsToComplete, number); };
  ClearUnclaimedRewards();
  for (int number = 1; number <= std::ssize(record.levelProgress); ++number) {
    // Reset in place rather than erased, since the position in this list is the level's number.
    if (isForgotten(number)) record.levelProgress[number - 1] = LevelRecord::NEVER_PLAYED;
  }
  std::erase_if(record.completedLevels, isForgotten);
  std::erase_if(record.unlockedLevels, isForgotten);
  Save();
}

}  // namespace sv
