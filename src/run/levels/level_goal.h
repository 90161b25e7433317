#pragma once

#include <string_view>

#include "run/levels/death_condition.h"
#include "run/levels/results_tip.h"

namespace sv {

/// What a level asks of the player.
enum class LevelGoal { Sprint, PropertyDamage, ZombieHunter, CollectCargo, Race, Boss, CoinCollector };

/// What a run has achieved, beside what its level asks for.
struct GoalCounts {
  int destroyedDamage = 0;
  int damageGoal = 0;
  int killedZombies = 0;
  int killGoal = 0;
  int coinsCollected = 0;
  int coinGoal = 0;
  int cargoPickedUp = 0;
  int numCargoPickup = 0;
};

/// A number that names no goal is treated like `Sprint`.
namespace LevelGoalExtensions {

/// In English, as is the description: they are not text identifiers.
std::string_view GetTitle(LevelGoal goal);
std::string_view GetDescription(LevelGoal goal);
bool HasContinue(LevelGoal goal);
/// `None` for a goal that leaves a lost run with the condition it had.
DeathCondition GetFailCondition(LevelGoal goal);
ResultsTip GetLossTip(LevelGoal goal);
/// The share of a counted goal that is met, above 1 once it is beaten; 0 for the other goals.
/// A target of 0 is logged and counts as met.
float GetProgress(LevelGoal goal, const GoalCounts& counts);

}  // namespace LevelGoalExtensions

}  // namespace sv
