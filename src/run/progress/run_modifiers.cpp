/*
 * Carries a challenge's settings to the next run by way of the save. One side stores them all; the
 * other takes them, deleting each key as it reads it, so they serve a single run. Absent keys fall
 * back to neutral values, and a second take gets those too.
 */
#include "run/progress/run_modifiers.h"

#include "core/save/save_controller.h"

namespace sv {

namespace {

float TakeFloat(std::string_view key, float fallback) {
  const float value = SaveController::HasKey(key) ? SaveController::GetFloat(key, fallback) : fallback;
  SaveController::DeleteKey(key);
  return value;
}

int TakeInt(std::string_view key, int fallback) {
  const int value = SaveController::HasKey(key) ? SaveController::GetInt(key, fallback) : fallback;
  SaveController::DeleteKey(key);
  return value;
}

}  // namespace

RunModifiers RunModifiers::Take(int lastCompletedLevelNumber) {
  RunModifiers modifiers;
  // The growth applies with or without a challenge. With no level completed the factor is 0.8,
  // with last completed level 4 it is 0.3 x 4 + 0.8 = 2, and a stored multiplier of 1.5 then gives
  // 3.
  modifiers.zombieHpMultiplier =
      TakeFloat(LEVEL_ZOMBIE_HEALTH_MULTIPLIER_KEY, 1) * (0.3f * static_cast<float>(lastCompletedLevelNumber) + 0.8f);
  modifiers.zombieDamageMultiplier = TakeFloat(LEVEL_ZOMBIE_DAMAGE_MULTIPLIER_KEY, 1);
  modifiers.zombieDragMultiplier = TakeFloat(LEVEL_ZOMBIE_DRAG_MULTIPLIER_KEY, 1);
  modifiers.destructibleHpMultiplier = TakeFloat(LEVEL_DESTRUCTIBLE_HEALTH_MULTIPLIER_KEY, 1);
  modifiers.coinRewardMultiplier = TakeFloat(LEVEL_COIN_REWARD_MULTIPLIER_KEY, 1);
  modifiers.coinRewardBonus = TakeInt(LEVEL_COIN_REWARD_BONUS_KEY, 0);
  modifiers.isChallenge = TakeInt(LEVEL_IS_CHALLENGE_KEY, 0) == 1;
  return modifiers;
}

void RunModifiers::Store() const {
  constexpr SaveLocation LOCAL = SaveLocation::LocalOnly;
  SaveController::SetFloat(LEVEL_ZOMBIE_HEALTH_MULTIPLIER_KEY, zombieHpMultiplier, LOCAL);
  SaveController::SetFloat(LEVEL_ZOMBIE_DAMAGE_MULTIPLIER_KEY, zombieDamageMultiplier, LOCAL);
  SaveController::SetFloat(LEVEL_ZOMBIE_DRAG_MULTIPLIER_KEY, zombieDragMultiplier, LOCAL);
  SaveController::SetFloat(LEVEL_DESTRUCTIBLE_HEALTH_MULTIPLIER_KEY, destructibleHpMultiplier, LOCAL);
  SaveController::SetFloat(LEVEL_COIN_REWARD_MULTIPLIER_KEY, coinRewardMultiplier, LOCAL);
  SaveController::SetInt(LEVEL_COIN_REWARD_BONUS_KEY, coinRewardBonus, LOCAL);
  // Written as 1 whatever `isChallenge` holds: stored modifiers mark the next run as a challenge.
  SaveController::SetInt(LEVEL_IS_CHALLENGE_KEY, 1, LOCAL);
}

}  // namespace sv
