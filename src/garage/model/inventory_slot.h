#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sv {

class Weapon;

/// One card of the garage's weapon list: owned weapons of one kind, level and tier. Normally that is one weapon.
class InventorySlot {
 public:
  /// At least one weapon.
  explicit InventorySlot(std::vector<std::shared_ptr<Weapon>> weapons);

  const std::vector<std::shared_ptr<Weapon>>& weapons() const { return _weapons; }
  const std::shared_ptr<Weapon>& anyWeapon() const { return _weapons.at(0); }
  int totalNum() const { return static_cast<int>(_weapons.size()); }
  int equippedNum() const;
  int unequippedNum() const { return totalNum() - equippedNum(); }
  bool isAnyEquipped() const { return equippedNum() > 0; }
  bool isAllEquipped() const { return equippedNum() == totalNum(); }
  bool isAnyTrial() const;
  /// Throws unless `isAnyTrial`.
  const std::shared_ptr<Weapon>& anyTrial() const;
  /// Null when all are equipped.
  std::shared_ptr<Weapon> GetUnequippedWeapon() const;
  bool IsSameWeapon(const Weapon& weapon) const;
  std::string GetWeaponInfoTitle() const;
  std::string GetWeaponInfoDescription() const;

  /// As of the last `UpdateNewStatus`, or the making of the card.
  bool isNew() const { return _isNew; }
  void UpdateNewStatus();
  void SetAsNotNew();
  /// Upgrades the first weapon.
  void UpgradeAll();

 private:
  std::vector<std::shared_ptr<Weapon>> _weapons;
  bool _isNew = false;
};

}  // namespace sv
