#pragma once

#include <string_view>

namespace sv {

/// What a challenge changes about the run that follows it. The challenge popup writes the keys, and the run's start
/// reads and deletes them, so a later run finds the defaults.
struct RunModifiers {
  static constexpr std::string_view LEVEL_ZOMBIE_HEALTH_MULTIPLIER_KEY = "LEVEL_ZOMBIE_HEALTH_MULTIPLIER";
  static constexpr std::string_view LEVEL_ZOMBIE_DAMAGE_MULTIPLIER_KEY = "LEVEL_ZOMBIE_DAMAGE_MULTIPLIER";
  static constexpr std::string_view LEVEL_ZOMBIE_DRAG_MULTIPLIER_KEY = "LEVEL_ZOMBIE_DRAG_MULTIPLIER";
  // Every existing save has the key with "_KEY" at its end.
  static constexpr std::string_view LEVEL_DESTRUCTIBLE_HEALTH_MULTIPLIER_KEY =
      "LEVEL_DESTRUCTIBLE_HEALTH_MULTIPLIER_KEY";
  static constexpr std::string_view LEVEL_COIN_REWARD_MULTIPLIER_KEY = "LEVEL_COIN_REWARD_MULTIPLIER";
  static constexpr std::string_view LEVEL_COIN_REWARD_BONUS_KEY = "LEVEL_COIN_REWARD_BONUS";
  static constexpr std::string_view LEVEL_IS_CHALLENGE_KEY = "LEVEL_IS_CHALLENGE";

  /// Reads the keys and deletes them. The zombies' health grows with the campaign's last completed level.
  static RunModifiers Take(int lastCompletedLevelNumber);
  /// Writes the keys, as a challenge does.
  void Store() const;

  float zombieHpMultiplier = 1;
  float zombieDamageMultiplier = 1;
  float zombieDragMultiplier = 1;
  float destructibleHpMultiplier = 1;
  float coinRewardMultiplier = 1;
  int coinRewardBonus = 0;
  bool isChallenge = false;
};

}  // namespace sv
