#pragma once

#include "core/json_fwd.h"
#include "engine/base/event.h"
#include "garage/model/inventory_item.h"
#include "garage/model/machine_variable.h"

namespace sv {

/// A machine that the player owns, with its level and the slots that are still locked. Always held in a `shared_ptr`.
class Machine : public InventoryItem {
 public:
  struct LockSlot {
    Json ToJSONNode() const;

    int slot = 0;
  };

  /// Its lowest slots start locked, less those that the player has earned already.
  Machine(std::shared_ptr<MachineVariable> variable, bool isNew);
  /// Throws when no template has that id.
  Machine(std::string_view id, std::vector<LockSlot> lockedSlots, int level, bool isEquipped, bool isNew);

  /// Throws when a member is missing or mistyped, or the template is unknown.
  static std::shared_ptr<Machine> FromJSON(const Json& node);
  Json ToJSON() const;

  std::string id() const { return _variable->id(); }
  const std::shared_ptr<MachineVariable>& variable() const { return _variable; }
  std::string GetTitle() const;
  std::string GetDescription() const;
  std::vector<UpgradeStat> GetStats() const override;

  std::vector<int> lockedSlots() const;
  std::vector<int> unlockedSlots() const;
  int numUnlockedSlots() const { return _variable->numSlots - static_cast<int>(_lockedSlots.size()); }
  /// Null for an open slot.
  const LockSlot* GetLockSlot(int index) const;
  /// In the order in which they open.
  const std::vector<LockSlot>& GetAdLockSlots() const { return _lockedSlots; }
  void UnlockSlot(int slot);

  int level() const { return _level; }
  int maxLevel() const { return _variable->maxLevel(); }
  bool isMaxLevel() const { return _level >= maxLevel(); }
  /// The nearest row, for a level outside the table.
  const MachineVariable::UpgradeLevel& currentUpgradeLevel() const { return _variable->GetUpgradeLevel(_level); }
  /// Null at the maximum level.
  const MachineVariable::UpgradeLevel* nextUpgradeLevel() const;
  int nextUpgradeCost() const { return isMaxLevel() ? 0 : nextUpgradeLevel()->price; }
  /// The caller takes the cost and keeps to the maximum.
  void Upgrade();

  bool isEquipped() const { return _isEquipped; }
  /// The old one is the machine in use in the active inventory.
  void Equip(bool unequipOldFirst, bool triggerEvent);
  void Unequip(bool triggerEvent);
  void SetAsNotNew() { isNew = false; }

  /// Not saved.
  bool isNew = false;
  Event<> EventMachineChanged;

 private:
  std::shared_ptr<MachineVariable> _variable;
  std::vector<LockSlot> _lockedSlots;
  int _level = 1;
  bool _isEquipped = false;
};

}  // namespace sv
