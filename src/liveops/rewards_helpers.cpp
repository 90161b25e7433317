/*
 * Reads coin multipliers from the rows of the last unlocked level, with 1 as the fallback, and
 * plays reward effects with their sound.
 */
#include "liveops/rewards_helpers.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "ui/sound/sound_manager.h"

namespace sv {
namespace {

float RowCoinMultiplier(int row) {
  LevelController* levels = LevelController::instance();
  if (!levels) return 1;
  const GameLevel& level = levels->GetLastUnlockedGameLevel();
  if (level.spawns.empty()) return 1;
  // The check for no rows keeps the upper bound at 0 or more. With 3 rows, row 5 reads index 2 and
  // row -1 reads index 0.
  return level.spawns[Clamp<int>(row, 0, static_cast<int>(level.spawns.size()) - 1)].coinMultiplier;
}

}  // namespace

float RewardsHelpers::FirstRowCoinMultiplier() { return RowCoinMultiplier(0); }

float RewardsHelpers::CheckpointCoinMultiplier() {
  LevelController* levels = LevelController::instance();
  return levels ? RowCoinMultiplier(levels->lastCompletedCheckpoint()) : 1;
}

void RewardsHelpers::PlayConfetti(Node* confettiParent, std::string_view sound) {
  // The sound plays even when there is no node to show effects under.
  SoundManager::PlaySound(sound, true);
  if (!confettiParent) return;
  confettiParent->SetActive(true);
  for (ParticleSystem* effect : confettiParent->GetComponentsInChildren<ParticleSystem>()) effect->Play();
}

}  // namespace sv
