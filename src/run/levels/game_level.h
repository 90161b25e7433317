#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_fwd.h"
#include "engine/content/template_request.h"
#include "run/levels/checkpoint_reward.h"
#include "run/levels/growth_rule.h"
#include "run/levels/level_spawn.h"

namespace sv {

/// One level of a set: its rows and what its checkpoints pay. In a set it has at least one row and one main reward.
/// Progress through it is counted in checkpoints: 2.5 is halfway from the second to the third.
class GameLevel {
 public:
  void Describe(Fields& fields);

  bool isRaidLevel() const { return false; }
  /// Its values stand for the whole level wherever one is needed.
  const LevelSpawn& firstSpawn() const { return spawns.at(0); }
  const LevelSpawn& lastSpawn() const { return spawns.at(spawns.size() - 1); }
  bool isRaceLevel() const;
  bool hasLevelChest() const;
  float totalProgress() const;

  /// `customData`, parsed. Null when there is none or it is not JSON.
  const Json* cachedCustomDataNode() const;
  /// The rule for "coinReward", "difficulty" or "coinMultiplier", if the custom data has a whole one.
  std::optional<GrowthRule> FindGrowthRule(std::string_view name) const;

  void SetRewards(std::vector<CheckpointReward> checkPointRewards, bool battlePass);
  /// The season pass's rewards if there are any, and the pass is active or `onlyBattlePass` asks for them.
  const std::vector<CheckpointReward>& GetRewards(bool onlyBattlePass = false) const;
  int GetRewardsLength() const { return static_cast<int>(mainRewards.size()); }
  /// The first for a negative index. Past the end it is coins alone, grown by the level's rule.
  CheckpointReward GetCheckpointReward(int index, bool onlyBattlePass = false) const;

  /// Null when the row or its template does not exist.
  Node* LoadLevelPrefab(int spawnNumber) const;
  TemplateRequest LoadLevelPrefabAsync(int spawnNumber) const;

  /// Metres for a share of the level, 0 to 1.
  float ComputeDistanceFromNormalizedProgress(float normalizedProgress) const;
  /// Whole metres.
  float ComputeDistanceFromProgress(float progress) const;

  std::string levelName;
  std::vector<LevelSpawn> spawns;
  int runChestStartingLevel = 0;
  bool isCargoDropoff = false;
  /// With `isCargoDropoff`: unlocking the level takes a Cargo off the machine.
  bool isSlotUnlock = false;
  /// Seconds of the delivery-bonus timer that starts here; 0 for none.
  int deliveryDuration = 0;
  int bigDeliveryBonus = 0;
  int smallDeliveryBonus = 0;
  /// Growth rules, as JSON: {"difficulty": {"inc": 0.5, "mult": 1.02}}.
  std::string customData;
  std::vector<CheckpointReward> mainRewards;
  std::vector<CheckpointReward> battlePassRewards;

 private:
  std::string_view LevelPathOf(int spawnNumber) const;
  float finishDistance() const;

  mutable std::shared_ptr<const Json> _cachedCustomDataNode;
};

}  // namespace sv
