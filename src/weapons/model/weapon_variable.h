#pragma once

#include "economy/shards/shardable.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "weapons/model/weapon_growth.h"
#include "weapons/model/weapon_stat_description.h"
#include "weapons/model/weapon_type.h"
#include "world/objects/material_type.h"

namespace sv {

/// The template of one weapon kind: its art, its texts and one row of numbers for each level. Ask
/// `WeaponController::GetWeapon` for it, which knows about downloaded sheets.
class WeaponVariable : public Asset, public IShardable {
 public:
  static constexpr std::string_view FORCE_UNLOCK_PREFIX_KEY = "FORCE_UNLOCK_PREFIX_";
  static constexpr int LEVELS_PER_TIER = 10;

  using UpgradeLevel = WeaponUpgradeLevel;
  using StatDescription = WeaponStatDescription;

  /// Art that replaces the template's own at one tier.
  struct Tier {
    void Describe(Fields& fields);

    int tier = 0;
    Sprite boulderSprite;
    Sprite inventoryIcon;
    Sprite inventoryContainer;
    Sprite hudIcon;
  };

  struct DamageMultiplier {
    void Describe(Fields& fields);

    MaterialType material = MaterialType::Wood;
    float multiplier = 1;
  };

  void Describe(Fields& fields) override;
  /// Makes the rows from `growth`, unless they are written out. Icons that are left out are the `sprite`.
  void OnLoaded() override;

  int index() const { return static_cast<int>(weaponType); }
  std::string itemName() const;
  std::string itemDescription() const;

  /// Null when the tier has no art of its own.
  const Tier* GetTier(int tier) const;
  const Sprite& GetBoulderSprite(int tier) const;
  const Sprite& GetInventoryIcon(int tier) const;
  const Sprite& GetInventoryContainer(int tier) const;
  const Sprite& GetHudIcon(int tier) const;

  int maxLevel() const { return static_cast<int>(upgrades.size()); }
  int totalNumUpgrades() const { return maxLevel(); }
  /// The row of a level, or the nearest one.
  const UpgradeLevel& GetUpgradeLevel(int level) const;
  /// The first row's tier for a level outside the table.
  int GetTierFromLevel(int level) const;
  /// -1 for a tier without rows.
  int GetMinLevelOfTier(int tier) const;
  /// The level cap of a tier, which is one below its last row: 9 for levels 1 to 10. -1 for a tier without rows.
  int GetMaxLevelOfTier(int tier) const;
  static int GetGenericMinLevelFromTier(int tier) { return (tier - 1) * LEVELS_PER_TIER + 1; }
  static int GetGenericTierFromLevel(int level);
  /// Steps down from a tier's last row, which lies above its cap.
  static int GetValidWeaponRewardLevel(int level);
  /// The positions in `upgrades` of the levels that are sold.
  std::vector<int> GetPurchasableUpgradeIndexes() const;

  float GetDamageMultiplier(MaterialType material) const;
  /// One template for each of `prefabs`; null where it is missing.
  std::vector<Node*> GetWeaponPrefabs() const;

  bool isUnlocked() const;
  bool isEarlyUnlocked() const;
  void ForceUnlockWeapon() const;

  int GetBuyFirstPrice() const;
  void SetPrice(int price) const;
  int GetBuyDuplicatePrice() const { return duplicatePrice; }

  std::string shardID() const override;
  int numShardsToComplete() const override { return 1000; }
  /// No weapon takes shards.
  int totalShardsToComplete() const override { return 0; }
  std::shared_ptr<Shard> CreateShard(int count) const override;
  Sprite shardSprite() const override { return GetInventoryIcon(1); }
  std::string shardName() const override { return itemName(); }
  bool canGetShards() const override;
  int GetNumShardsOwned() const;
  float GetShardProgress() const;

  /// Mounted on the boulder.
  Sprite sprite;
  Sprite inventoryIcon;
  /// The frame behind the icon.
  Sprite inventoryContainer;
  Sprite hudIcon;
  /// Of the boulder slot that holds this kind.
  Color bgColor;
  std::string unlocalizedItemName;
  TextId itemNameLocId;
  TextId itemDescriptionLocId;
  /// Empty when there is none.
  std::string previewVideoName;
  int purchasePrice = 0;
  int duplicatePrice = 0;
  int maxOwnedCount = 4;
  /// The number of unlocked levels at which the kind becomes available.
  int unlockLevel = 1;
  StatDescription statDescription;
  WeaponType weaponType = WeaponType::Spikes;
  WeaponRarity rarity = WeaponRarity::Common;
  LaunchType activationType = LaunchType::OnRelease;
  std::vector<DamageMultiplier> multipliers;
  /// Names of templates under "Weapons/".
  std::vector<std::string> prefabs;
  /// Row n - 1 is level n. Never empty.
  std::vector<UpgradeLevel> upgrades;
  std::vector<Tier> tiers;

 private:
  const Sprite& GetArt(int tier, Sprite Tier::*ofTier, const Sprite& fallback) const;

  WeaponGrowth _growth;
};

}  // namespace sv
