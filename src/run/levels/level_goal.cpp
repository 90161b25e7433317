/*
 * Keeps the fixed facts about level goals in one table, and the simple getters each read one
 * column of the row that RowOf finds. Progress is worked out apart from the table: a switch picks
 * the count and target that belong to the goal, and ShareOf divides them. No state is held between
 * calls.
 */
#include "run/levels/level_goal.h"

#include <iterator>

#include "engine/base/log.h"

namespace sv {
namespace {

struct GoalRow {
  std::string_view title;
  std::string_view description;
  bool hasContinue;
  DeathCondition failCondition;
  ResultsTip lossTip;
};

// Rows stand in the order of the LevelGoal enumerators, because RowOf uses the goal's value as the
// index; a new goal needs its row at the same place.
constexpr GoalRow GOALS[] = {
    {"Sprint", "Get to the finish line.", true, DeathCondition::None, ResultsTip::Generic},
    {"Property Damage", "Destroy as many objects as you can.", true, DeathCondition::InsufficientDestruction,
     ResultsTip::Damage},
    {"Zombie Hunter", "Squish as many zombies as you can.", true, DeathCondition::InsufficientKills,
     ResultsTip::Zombie},
    {"Collect Cargo", "Find and collect cargo.", true, DeathCondition::MissedCargoDrops, ResultsTip::Cargo},
    {"Race", "Beat your opponent to the finish line.", false, DeathCondition::None, ResultsTip::Race},
    {"Boss", "Defeat the boss.", false, DeathCondition::FailedBossKill, ResultsTip::Boss},
    {"Coin Collector", "Collect as many coins as you can.", true, DeathCondition::InsufficientCoins, ResultsTip::Coins},
};

const GoalRow& RowOf(LevelGoal goal) {
  // A negative value becomes a huge size_t, so the single upper-bound test also sends it to row 0.
  const auto index = static_cast<size_t>(goal);
  return GOALS[index < std::size(GOALS) ? index : 0];
}

float ShareOf(int count, int target, std::string_view targetName) {
  // The cast comes before the division, so 3 of 4 gives 0.75 instead of an integer 0.
  if (target != 0) return static_cast<float>(count) / target;
  Log::Error("[LevelGoal] {} is 0.", targetName);
  return 1;
}

}  // namespace

namespace LevelGoalExtensions {

std::string_view GetTitle(LevelGoal goal) { return RowOf(goal).title; }
std::string_view GetDescription(LevelGoal goal) { return RowOf(goal).description; }
bool HasContinue(LevelGoal goal) { return RowOf(goal).hasContinue; }
DeathCondition GetFailCondition(LevelGoal goal) { return RowOf(goal).failCondition; }
ResultsTip GetLossTip(LevelGoal goal) { return RowOf(goal).lossTip; }

float GetProgress(LevelGoal goal, const GoalCounts& counts) {
  switch (goal) {
    case LevelGoal::PropertyDamage: return ShareOf(counts.destroyedDamage, counts.damageGoal, "DamageGoal");
    case LevelGoal::ZombieHunter: return ShareOf(counts.killedZombies, counts.killGoal, "KillGoal");
    case LevelGoal::CoinCollector: return ShareOf(counts.coinsCollected, counts.coinGoal, "CoinGoal");
    case LevelGoal::CollectCargo: return ShareOf(counts.cargoPickedUp, counts.numCargoPickup, "NumCargoPickup");
    default: return 0;
  }
}

}  // namespace LevelGoalExtensions

}  // namespace sv
