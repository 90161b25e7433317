/*
 * Keeps the level, the equipped mark and the locked slots of an owned machine, and converts them
 * to and from JSON. Names, slot counts and upgrade rows come from a shared template, which a
 * constructor is either handed or looks up by id. Locks are a list of slot numbers, and a slot
 * that is not in it is open. Changes to this state end by raising `EventMachineChanged`, though
 * equipping and unequipping can be told to stay silent.
 */
#include "garage/model/machine.h"

#include "core/json.h"
#include "engine/prelude.h"
#include "gamedata/json_node_extensions.h"
#include "garage/model/inventory.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/localization/sv_localization.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

std::vector<Machine::LockSlot> ReadLocks(const Json& list) {
  // An empty list means that every slot is open, so a damaged one has to fail rather than pass for
  // empty.
  if (!list.is_array()) throw std::runtime_error("The locked slots are not a list.");
  std::vector<Machine::LockSlot> locks;
  for (const Json& lock : list) {
    const int slot = JSONNodeExtensions::Require<int>(lock, {"i", "index"});
    // Old saves kept an opened lock in the list, and marked it.
    const bool isOpened = Member<bool>(lock, "p").value_or(false);
    // Only closed locks are kept, in their saved order. With slot 0 marked as opened and slot 1
    // not, the result is slot 1 alone.
    if (!isOpened) locks.push_back({slot});
  }
  return locks;
}

}  // namespace

// A lock in the list is by definition unopened, so the mark is always false, and `ReadLocks` will
// keep the entry.
Json Machine::LockSlot::ToJSONNode() const { return {{"i", slot}, {"p", false}}; }

Machine::Machine(std::shared_ptr<MachineVariable> variable, bool isNew) : isNew(isNew), _variable(std::move(variable)) {
  // With 3 ad slots and 1 already earned, slots 0 and 1 start locked. When as many are earned as
  // there are, the count is zero or less and none is locked. `variable` must not be null.
  const int lockCount = _variable->numAdSlots - WeaponController::GetNumAdBoulderSlotsUnlocked();
  for (int slot = 0; slot < lockCount; ++slot) _lockedSlots.push_back({slot});
}

Machine::Machine(std::string_view id, std::vector<LockSlot> lockedSlots, int level, bool isEquipped, bool isNew)
    : isNew(isNew),
      _variable(WeaponController::LoadMachineVariableTemplate(id)),
      _lockedSlots(std::move(lockedSlots)),
      _level(level),
      _isEquipped(isEquipped) {
  // Checked here because the accessors dereference the template without a test of their own.
  if (!_variable) throw std::runtime_error(fmt::format("There is no machine {}.", id));
}

std::shared_ptr<Machine> Machine::FromJSON(const Json& node) {
  const auto id = JSONNodeExtensions::Require<std::string>(node, {"i", "id"});
  std::vector<LockSlot> locks = ReadLocks(JSONNodeExtensions::GetNode(node, {"s", "lockedSlots"}));
  const int level = JSONNodeExtensions::Require<int>(node, {"l", "level"});
  const bool isEquipped = JSONNodeExtensions::Require<bool>(node, {"e", "isEquipped"});
  // A machine from a save is never new, since that mark is not stored.
  return std::make_shared<Machine>(id, std::move(locks), level, isEquipped, false);
}

Json Machine::ToJSON() const {
  Json locks = Json::array();
  for (const LockSlot& lock : _lockedSlots) locks.push_back(lock.ToJSONNode());
  return {{"i", id()}, {"s", locks}, {"l", _level}, {"e", _isEquipped}};
}

std::string Machine::GetTitle() const { return SVLocalization::GetTranslation(_variable->machineName); }

std::string Machine::GetDescription() const { return SVLocalization::GetTranslation(_variable->description); }

std::vector<UpgradeStat> Machine::GetStats() const {
  const MachineVariable::UpgradeLevel& p = currentUpgradeLevel();
  const MachineVariable::UpgradeLevel* upcoming = nextUpgradeLevel();
  // At the maximum level the current row stands in for the next, so both values of a bar are equal
  // and show no gain.
  const MachineVariable::UpgradeLevel& q = upcoming ? *upcoming : p;
  const auto t = static_cast<float>(BaseThrottle());
  const auto j = static_cast<float>(BaseJump());
  std::vector<UpgradeStat> bars;
  // The first two bars scale a multiplier by the base value and end at 1.5 times that base: 1.2 on
  // a base of 1000 gives 1200 out of 1500. The damage bars use the row's values directly, against
  // fixed ends.
  for (const auto& bar : {
           GetStat(true, p.torqueIntensityMultiplier * t, q.torqueIntensityMultiplier * t, t * 1.5f, "Acceleration",
                   NumberFormat::Int),
           GetStat(true, p.jumpForceUpMultiplier * j, q.jumpForceUpMultiplier * j, j * 1.5f, "Jump Force",
                   NumberFormat::Int),
           GetStat(true, p.zombieConnectedDamage, q.zombieConnectedDamage, 2000.f, "Zombie Damage", NumberFormat::Int),
           GetStat(true, p.destructibleDamage, q.destructibleDamage, 3000.f, "Objects Damage", NumberFormat::Int),
       }) {
    bars.push_back(*bar);
  }
  return bars;
}

std::vector<int> Machine::lockedSlots() const {
  std::vector<int> slots;
  slots.reserve(_lockedSlots.size());
  for (const LockSlot& lock : _lockedSlots) slots.push_back(lock.slot);
  return slots;
}

std::vector<int> Machine::unlockedSlots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < _variable->numSlots; ++slot) {
    // Slots are visited from 0 upwards, so the result is in ascending order, whatever the order of
    // the locks.
    if (!GetLockSlot(slot)) slots.push_back(slot);
  }
  return slots;
}

const Machine::LockSlot* Machine::GetLockSlot(int index) const {
  const auto lock = std::ranges::find(_lockedSlots, index, &LockSlot::slot);
  // The pointer leads into `_lockedSlots`, so it does not outlast a call of `UnlockSlot`.
  return lock == _lockedSlots.end() ? nullptr : &*lock;
}

void Machine::UnlockSlot(int slot) {
  const auto lock = std::ranges::find(_lockedSlots, slot, &LockSlot::slot);
  // Opening a slot that is already open changes nothing and raises no event.
  if (lock == _lockedSlots.end()) return;
  _lockedSlots.erase(lock);
  EventMachineChanged.Raise();
}

const MachineVariable::UpgradeLevel* Machine::nextUpgradeLevel() const {
  return isMaxLevel() ? nullptr : &_variable->GetUpgradeLevel(_level + 1);
}

void Machine::Upgrade() {
  // The level rises first, so that the mission tracker and the listeners of the event find the new
  // one.
  ++_level;
  MissionTracker::NotifyTracker(MissionTracker::TRACKING_UPGRADEBOULDER_KEY);
  EventMachineChanged.Raise();
}

void Machine::Equip(bool unequipOldFirst, bool triggerEvent) {
  if (unequipOldFirst) {
    // The old machine steps down silently, so a swap raises at most one event, that of the new
    // machine. This has to come before the mark is set below: if the old machine is this one, it
    // would otherwise end up unequipped.
    if (const auto& old = Inventory::activeInventory().equippedMachine()) old->Unequip(false);
  }
  _isEquipped = true;
  if (triggerEvent) EventMachineChanged.Raise();
}

void Machine::Unequip(bool triggerEvent) {
  _isEquipped = false;
  if (triggerEvent) EventMachineChanged.Raise();
}

}  // namespace sv
