/*
 * Answers questions about one level from its rows, its two reward lists and its custom data.
 * Reward lookups first choose a list through GetRewards, then read the entry or, past the end,
 * grow the last coin amount by a rule from the custom data. That JSON is parsed on first use and
 * kept. Distances come from the same reward entries, except that the finish is always taken from
 * the main rewards.
 */
#include "run/levels/game_level.h"

#include "core/json.h"
#include "engine/prelude.h"
#include "liveops/pass/battle_pass_controller.h"

namespace sv {

void GameLevel::Describe(Fields& fields) {
  fields("levelName", levelName);
  fields("spawns", spawns);
  fields("runChestStartingLevel", runChestStartingLevel);
  fields("isCargoDropoff", isCargoDropoff);
  fields("isSlotUnlock", isSlotUnlock);
  fields("deliveryDuration", deliveryDuration);
  fields("bigDeliveryBonus", bigDeliveryBonus);
  fields("smallDeliveryBonus", smallDeliveryBonus);
  fields("customData", customData);
  fields("mainRewards", mainRewards);
  fields("battlePassRewards", battlePassRewards);
}

bool GameLevel::isRaceLevel() const { return std::ranges::any_of(spawns, &LevelSpawn::isRaceLevel); }

bool GameLevel::hasLevelChest() const {
  return std::ranges::any_of(spawns, [](const LevelSpawn& spawn) { return !spawn.levelChestKey.empty(); });
}

float GameLevel::totalProgress() const {
  float total = 0;
  for (const LevelSpawn& spawn : spawns) total += spawn.numCheckPoints;
  return total;
}

// The parse is kept, so customData must be final before the first call. A failed parse stores
// nothing, so the next call tries and logs again.
const Json* GameLevel::cachedCustomDataNode() const {
  if (_cachedCustomDataNode || customData.empty()) return _cachedCustomDataNode.get();
  std::optional<Json> parsed = ParseJson(customData);
  if (!parsed) {
    Log::Error("[SimpleLevelSet] Failed to parse customData into a JSONNode at Runtime: {}", levelName);
    return nullptr;
  }
  _cachedCustomDataNode = std::make_shared<Json>(std::move(*parsed));
  return _cachedCustomDataNode.get();
}

std::optional<GrowthRule> GameLevel::FindGrowthRule(std::string_view name) const {
  const Json* rules = cachedCustomDataNode();
  const Json* rule = rules ? FindMember(*rules, name) : nullptr;
  // A level without the rule, or with only half of it, is passed over silently; only values that
  // are present but not numbers are logged.
  if (!rule || !FindMember(*rule, "inc") || !FindMember(*rule, "mult")) return std::nullopt;
  const std::optional<double> inc = Member<double>(*rule, "inc"), mult = Member<double>(*rule, "mult");
  if (inc && mult) return GrowthRule{*inc, *mult};
  Log::Error("[SimpleLevelSet] Failed to parse customData {}: {}", name, Dump(*rule));
  return std::nullopt;
}

void GameLevel::SetRewards(std::vector<CheckpointReward> checkPointRewards, bool battlePass) {
  (battlePass ? battlePassRewards : mainRewards) = std::move(checkPointRewards);
}

const std::vector<CheckpointReward>& GameLevel::GetRewards(bool onlyBattlePass) const {
  // With no pass rewards the main list is returned even when onlyBattlePass is set.
  if (battlePassRewards.empty()) return mainRewards;
  return onlyBattlePass || BattlePassController::IsBattlePassActive() ? battlePassRewards : mainRewards;
}

CheckpointReward GameLevel::GetCheckpointReward(int index, bool onlyBattlePass) const {
  const auto& rewards = GetRewards(onlyBattlePass);
  const int length = static_cast<int>(rewards.size());
  if (index < length) return rewards.at(std::max(index, 0));

  // Needs at least one reward, since at() throws on an empty list. Without a rule the last amount
  // repeats for every further checkpoint.
  int coins = rewards.at(length - 1).coinReward;
  const std::optional<GrowthRule> rule = FindGrowthRule("coinReward");
  if (rule) {
    // With 3 rewards, the last paying 1000, index 4 is 2 steps on: inc 100 and mult 1.1 give (1000
    // + 200) * 1.21 = 1452.
    coins = RoundToInt(rule->Grow(coins, index - length + 1));
    Log::Info("[SimpleLevelSet] Parsed coin reward: {} < {} + {}", coins, rule->inc, rule->mult);
  }
  Log::Info("[SimpleLevelSet] Coin Reward (exceeded): {} < {}", coins, rule ? "True" : "False");
  return CheckpointReward::OfCoins(coins);
}

std::string_view GameLevel::LevelPathOf(int spawnNumber) const {
  if (spawnNumber < 0 || spawnNumber >= std::ssize(spawns)) return {};
  return spawns[spawnNumber].levelPath;
}

Node* GameLevel::LoadLevelPrefab(int spawnNumber) const { return Content::FindTemplate(LevelPathOf(spawnNumber)); }

TemplateRequest GameLevel::LoadLevelPrefabAsync(int spawnNumber) const {
  return TemplateRequest(LevelPathOf(spawnNumber));
}

float GameLevel::finishDistance() const { return std::ceil(mainRewards.at(mainRewards.size() - 1).distance); }

float GameLevel::ComputeDistanceFromNormalizedProgress(float normalizedProgress) const {
  return Lerp(0, finishDistance(), normalizedProgress);
}

float GameLevel::ComputeDistanceFromProgress(float progress) const {
  if (progress >= spawns.size()) return finishDistance();
  // A sheet may leave rows without a reward, so there can be fewer rewards than rows.
  const auto& rewards = GetRewards();
  // The clamp makes rows beyond the last reward share its distance.
  const auto distanceOf = [&](int index) { return rewards.at(Clamp<int>(index, 0, rewards.size() - 1)).distance; };
  const int passed = ToInt(progress);
  const float from = progress < 1 ? 0 : distanceOf(passed - 1);
  // With distances 100, 250 and 400, progress 2.5 has passed 2 checkpoints and lies halfway from
  // 250 to 400, so 325. Below 1 the stretch begins at 0, the level's start.
  return std::floor(Lerp(from, distanceOf(passed), progress - passed));
}

}  // namespace sv
