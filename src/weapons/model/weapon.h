#pragma once

#include <memory>

#include "core/json_fwd.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "garage/model/inventory_item.h"
#include "weapons/model/weapon_type.h"
#include "weapons/model/weapon_upgrade_level.h"

namespace sv {

class Sprite;
class WeaponVariable;

/// One weapon that the player owns: a kind, a level, a tier and a slot. Its numbers come from the kind's template.
/// Always held in a `shared_ptr`.
class Weapon : public InventoryItem {
 public:
  /// A galaxy weapon may use every row of its template.
  static constexpr int GALAXY_WEAPON_TIER_NUMBER = 1000;
  /// As a tier: it follows from the level, which is then brought within that tier.
  static constexpr int TIER_FROM_LEVEL = -1;
  static constexpr int NO_SLOT = -1;

  Weapon(const WeaponVariable& variable, int level, bool isNew);
  Weapon(const WeaponVariable& variable, int level, int tierNumber, bool isNew);
  Weapon(int index, int level, int equipSlot, bool isNew);
  Weapon(int index, int level, int equipSlot, int tierNumber, bool isNew);

  /// Throws when a required member is missing or mistyped.
  static std::shared_ptr<Weapon> FromJSON(const Json& node);
  Json ToJSON() const;

  /// The kind's number as saved. An unknown one is kept, and the weapon acts as Spikes.
  int index() const { return _index; }
  WeaponType type() const;
  const std::shared_ptr<WeaponVariable>& weaponVariable() const { return _weaponVariable; }
  int level() const { return _level; }
  int levelIndex() const { return _level - 1; }
  int power() const { return LevelToPower(_level); }
  static int LevelToPower(int level);
  int tierNumber() const { return _tierNumber; }
  int tierFromLevel() const;
  int equipSlot() const { return _equipSlot; }
  bool isEquipped() const { return _equipSlot >= 0; }
  bool isTrial() const { return trialGamesLeft > 0; }
  bool isMaxLevel() const { return _level >= maxLevel; }
  bool isGalaxyWeapon() const { return _tierNumber == GALAXY_WEAPON_TIER_NUMBER; }
  bool IsSameWeapon(const Weapon& other) const { return _index == other._index && _level == other._level; }

  /// The nearest row, for a level outside the table.
  const WeaponUpgradeLevel& currentUpgradeLevel() const;
  /// Null at the end of the table.
  const WeaponUpgradeLevel* nextUpgradeLevel() const;
  /// 0 at the cap.
  int nextUpgradeCost() const;
  std::vector<UpgradeStat> GetStats() const override;

  const Sprite& GetInventoryIcon() const;
  const Sprite& GetInventoryContainer() const;
  const Sprite& GetBoulderSprite() const;
  const Sprite& GetHudIcon() const;
  /// White in a scene without the interface controller.
  Color GetHudIconContainerColor() const;

  /// Sets `maxLevel` from the tier.
  void ValidateValues();
  void EquipWeapon(int slotIndex, bool triggerEvent);
  void UnequipWeapon(bool triggerEvent) { EquipWeapon(NO_SLOT, triggerEvent); }
  /// The caller takes the cost and keeps to the cap.
  void Upgrade();
  void DebugSetUpgrade(int level);
  /// Merges another copy in, keeping the higher level and tier. Gives this weapon, or null for none or another kind.
  Weapon* ReplaceWeaponWithUpgrade(const Weapon* newWeapon);
  void SetAsNotNew() { isNew = false; }

  /// The level cap.
  int maxLevel = 0;
  /// Not yet seen by the player. Not saved.
  bool isNew = false;
  /// Runs left on a lent weapon, which is never saved.
  int trialGamesLeft = 0;
  Event<> EventWeaponChanged;

 private:
  int _index;
  int _level;
  int _equipSlot;
  int _tierNumber;
  std::shared_ptr<WeaponVariable> _weaponVariable;
};

}  // namespace sv
