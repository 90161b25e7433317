#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/chest_type.h"
#include "economy/rewards/reward.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class SpriteRenderer;

/// A chest hidden off the main line of a level. The boulder finds it by rolling into it: the find is reported to the
/// level controller, and the chest swells, fades and rides along with the boulder. Once its key holds 1 it stays away.
class LevelChest : public Component {
 public:
  static constexpr std::string_view LEVEL_CHEST_PREFIX_KEY = "SINGLE_CHEST_";

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnEntered(Collider& other) override;
  void OnDestroy() override;

  /// "SINGLE_CHEST_" followed by the id.
  std::string GetPlayerPrefID() const { return std::string(LEVEL_CHEST_PREFIX_KEY) + chestID; }
  bool IsAlreadyCollected() const;
  /// For the run chest, once it has paid what this one holds.
  void MarkCollected() const;
  void PlayCollectedAnimation();

  std::string chestID;
  ChestType lootboxChestType = ChestType::Green;
  Ref<SpriteRenderer> chestRenderer;
  Ref<SpriteRenderer> glowRenderer;
  /// Where the chest bobs to, from where it is authored, and how long that takes.
  Vec2 bobOffset{0, 0.2f};
  float bobDuration = 0.8f;
  float glowScale = 1.2f;
  float glowDuration = 0.6f;
  std::vector<WeaponReward> weaponRewards;
  std::vector<CosmeticReward> cosmeticRewards;
  int coinReward = 0;
  bool isCollected = false;

 private:
  bool _isRiding = false;
};

}  // namespace sv
