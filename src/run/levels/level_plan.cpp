/*
 * Expands a compact level plan into a full `GameLevel`. `Build` checks the distances, makes one
 * spawn and one reward for each of them from the growth rules, and then adds the gifts to the
 * rewards they name. It works on a copy of the level, so the plan itself is unchanged.
 */
#include "run/levels/level_plan.h"

#include <fmt/core.h>

#include "core/helpers/lists.h"

namespace sv {
namespace {

// A checkpoint's rarity, by the best thing that it gives.
constexpr int COINS_RARITY = 1;
constexpr int GEMS_RARITY = 2;
constexpr int ITEM_RARITY = 3;

}  // namespace

void LevelPlan::Gift::Describe(Fields& fields) {
  fields("at", at);
  fields("gems", gems);
  fields("weapon", weapon);
  fields("pilot", pilot);
  fields("trail", trail);
}

void LevelPlan::Describe(Fields& fields) {
  // The level's own fields sit beside the plan's, not under a key of their own.
  _level.Describe(fields);
  fields("row", _row);
  fields("distances", _distances);
  fields("difficulty", _difficulty);
  fields("coinScale", _coinScale);
  fields("bonus", _bonus);
  fields("coins", _coins);
  fields("weaponLevel", _weaponLevel);
  fields("gifts", _gifts);
}

GameLevel LevelPlan::Build() const {
  // `greater_equal` also catches equal neighbours: 100, 250, 250 is refused as 100, 250, 200 is.
  if (std::ranges::adjacent_find(_distances, std::greater_equal()) != _distances.end()) {
    throw std::runtime_error(fmt::format("the distances of {} do not rise", _level.levelName));
  }
  GameLevel level = _level;
  for (int row = 0; row < rowCount(); ++row) {
    level.spawns.push_back(BuildSpawn(row));
    level.mainRewards.push_back(BuildReward(row));
  }
  // Gifts need the finished reward list. `at` counts from 1, so a gift at 1 goes to index 0, and
  // one left at 0 is refused.
  for (const Gift& gift : _gifts) {
    if (!IsValidIndex(level.mainRewards, gift.at - 1)) {
      throw std::runtime_error(fmt::format("{} has no checkpoint {}", _level.levelName, gift.at));
    }
    AddGift(gift, level.mainRewards[gift.at - 1]);
  }
  return level;
}

// Starts from the shared row and overwrites the columns that grow. Each row is one stretch, hence
// the single checkpoint.
LevelSpawn LevelPlan::BuildSpawn(int row) const {
  LevelSpawn spawn = _row;
  spawn.difficultyRating = _difficulty.At(row, rowCount());
  spawn.coinMultiplier = _coinScale.At(row, rowCount());
  spawn.completionBonus = _bonus.IntAt(row, rowCount());
  spawn.numCheckPoints = 1;
  return spawn;
}

CheckpointReward LevelPlan::BuildReward(int row) const {
  return {.hasReward = true,
          .coinReward = _coins.IntAt(row, rowCount()),
          .rarity = COINS_RARITY,
          .distance = _distances[row]};
}

// Several gifts may share a checkpoint, so gems add up and items are appended. Rarity is judged
// from the whole reward, not from this gift: gems added after a weapon leave it at ITEM_RARITY.
void LevelPlan::AddGift(const Gift& gift, CheckpointReward& reward) const {
  reward.gemReward += gift.gems;
  if (gift.weapon) reward.weaponRewards.emplace_back(static_cast<int>(*gift.weapon), _weaponLevel);
  if (!gift.pilot.empty()) reward.cosmeticRewards.emplace_back(CosmeticType::Pilot, gift.pilot);
  if (!gift.trail.empty()) reward.cosmeticRewards.emplace_back(CosmeticType::Particles, gift.trail);
  reward.rarity = reward.weaponRewards.empty() && reward.cosmeticRewards.empty() ? GEMS_RARITY : ITEM_RARITY;
}

}  // namespace sv
