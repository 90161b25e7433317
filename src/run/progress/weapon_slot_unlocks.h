#pragma once

#include <algorithm>
#include <array>

/// Where in the campaign the extra weapon slots are earned.
namespace sv::WeaponSlotUnlocks {

constexpr std::array UNLOCK_SLOT_LEVELS = {1, 3, 5};
constexpr std::array UNLOCK_SLOT_CHECKPOINTS = {8, 7, 9};
constexpr int UNLOCK_SLOT_LEVEL = UNLOCK_SLOT_LEVELS[0];
constexpr int UNLOCK_SLOT_CHECKPOINT = UNLOCK_SLOT_CHECKPOINTS[0];

/// A slot index past either end of the table reads its nearest entry: a machine may have more locked slots than there
/// are unlocks.
constexpr int NearestEntry(int index) {
  return index < 0 ? 0 : std::min(index, static_cast<int>(UNLOCK_SLOT_LEVELS.size()) - 1);
}
constexpr int GetUnlockSlotLevel(int index) { return UNLOCK_SLOT_LEVELS[NearestEntry(index)]; }
constexpr int GetUnlockSlotCheckpoint(int index) { return UNLOCK_SLOT_CHECKPOINTS[NearestEntry(index)]; }

/// How many a player has earned who has come that far in that level.
constexpr int CountEarned(int levelNumber, float progress) {
  int earned = 0;
  for (int slot = 0; slot < std::ssize(UNLOCK_SLOT_LEVELS); ++slot) {
    const int level = GetUnlockSlotLevel(slot);
    if (levelNumber > level || (levelNumber == level && progress >= GetUnlockSlotCheckpoint(slot))) ++earned;
  }
  return earned;
}

}  // namespace sv::WeaponSlotUnlocks
