/*
 * Models one owned weapon: its level, tier and slot, joined to a template, `_weaponVariable`, that
 * holds the upgrade rows and pictures. The constructors all delegate to the last one, which looks
 * the template up and lets `ValidateValues` settle the tier and the level limit; `FromJSON` goes
 * the same way. Later changes raise `EventWeaponChanged`, unless `EquipWeapon` is told not to.
 */
#include "weapons/model/weapon.h"

#include "core/json.h"
#include "engine/prelude.h"
#include "gamedata/json_node_extensions.h"
#include "garage/model/inventory.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr int POWER_PER_LEVEL = 9;

// An unknown index borrows the Spikes template. The weapon still keeps the index it was given, so
// `ToJSON` writes the unknown number back while `type()` answers from the template.
std::shared_ptr<WeaponVariable> FindTemplate(int index) {
  if (auto variable = WeaponController::GetWeapon(index)) return variable;
  Log::Warning("Weapon does not exist in GameController: index {}. Setting weapon as Spikes.", index);
  return WeaponController::GetWeapon(WeaponType::Spikes);
}

}  // namespace

Weapon::Weapon(const WeaponVariable& variable, int level, bool isNew)
    : Weapon(variable, level, TIER_FROM_LEVEL, isNew) {}

Weapon::Weapon(const WeaponVariable& variable, int level, int tierNumber, bool isNew)
    : Weapon(variable.index(), level, NO_SLOT, tierNumber, isNew) {}

Weapon::Weapon(int index, int level, int equipSlot, bool isNew)
    : Weapon(index, level, equipSlot, TIER_FROM_LEVEL, isNew) {}

Weapon::Weapon(int index, int level, int equipSlot, int tierNumber, bool isNew)
    : isNew(isNew),
      _index(index),
      _level(level),
      _equipSlot(equipSlot),
      _tierNumber(tierNumber),
      _weaponVariable(FindTemplate(index)) {
  ValidateValues();
}

// The index, level and slot are each looked for under a short and a longer key, while `ToJSON`
// writes only the short ones. The tier may be absent and is then taken from the level. `isNew` is
// not stored, so a loaded weapon is not new.
std::shared_ptr<Weapon> Weapon::FromJSON(const Json& node) {
  const int index = JSONNodeExtensions::Require<int>(node, {"i", "index"});
  const int level = JSONNodeExtensions::Require<int>(node, {"l", "starRating"});
  const int slot = JSONNodeExtensions::Require<int>(node, {"s", "equipSlot"});
  return std::make_shared<Weapon>(index, level, slot, JSONNodeExtensions::GetInt(node, TIER_FROM_LEVEL, {"t"}), false);
}

Json Weapon::ToJSON() const { return {{"i", _index}, {"l", _level}, {"s", _equipSlot}, {"t", _tierNumber}}; }

WeaponType Weapon::type() const { return _weaponVariable->weaponType; }

// Level 10 gives 90. The multiplication saturates, so an extreme level cannot wrap round to a
// negative power.
int Weapon::LevelToPower(int level) { return SaturatingMultiply(level, POWER_PER_LEVEL); }

int Weapon::tierFromLevel() const { return _weaponVariable->GetTierFromLevel(_level); }

const WeaponUpgradeLevel& Weapon::currentUpgradeLevel() const { return _weaponVariable->GetUpgradeLevel(_level); }

const WeaponUpgradeLevel* Weapon::nextUpgradeLevel() const {
  // Compares with the template's top level and not with `maxLevel`, which may be only the top of
  // the tier, so a weapon at its tier's limit can still have a next row.
  return _level < _weaponVariable->maxLevel() ? &_weaponVariable->GetUpgradeLevel(_level + 1) : nullptr;
}

int Weapon::nextUpgradeCost() const { return isMaxLevel() ? 0 : _weaponVariable->GetUpgradeLevel(_level + 1).price; }

std::vector<UpgradeStat> Weapon::GetStats() const {
  const WeaponUpgradeLevel& current = currentUpgradeLevel();
  const WeaponUpgradeLevel* upcoming = nextUpgradeLevel();
  // At the last level the current row stands in for the next, so the bars show no gain.
  const WeaponUpgradeLevel& next = upcoming ? *upcoming : current;
  std::vector<UpgradeStat> bars;
  // The columns differ in number type, so the lambda is generic and casts `max` to the type of the
  // column. A stat for which `GetStat` returns nothing gets no bar.
  _weaponVariable->statDescription.ForEach([&]<class Number>(const WeaponStatDescription::Stat& stat,
                                                             Number WeaponUpgradeLevel::*column) {
    auto bar = GetStat(stat.show, current.*column, next.*column, static_cast<Number>(stat.max), stat.id, stat.format);
    if (bar) bars.push_back(std::move(*bar));
  });
  return bars;
}

const Sprite& Weapon::GetInventoryIcon() const { return _weaponVariable->GetInventoryIcon(_tierNumber); }

const Sprite& Weapon::GetInventoryContainer() const { return _weaponVariable->GetInventoryContainer(_tierNumber); }

const Sprite& Weapon::GetBoulderSprite() const { return _weaponVariable->GetBoulderSprite(_tierNumber); }

const Sprite& Weapon::GetHudIcon() const { return _weaponVariable->GetHudIcon(_tierNumber); }

Color Weapon::GetHudIconContainerColor() const {
  // A test course has no interface controller, and no tier colours.
  const Ref<UIController> ui = UIController::instance();
  return ui ? ui->GetTierColor(_tierNumber) : Color::White();
}

void Weapon::ValidateValues() {
  if (!_weaponVariable) return Log::Warning("Attempted to validate values but weapon variable is null");
  // A negative tier means none was given, and the level's row supplies it. Once it is filled in,
  // later calls only work out `maxLevel` again.
  const bool takesTierFromLevel = _tierNumber < 0;
  if (takesTierFromLevel) _tierNumber = currentUpgradeLevel().tierNumber;
  maxLevel = isGalaxyWeapon() ? _weaponVariable->maxLevel() : _weaponVariable->GetMaxLevelOfTier(_tierNumber);
  // The level is clamped only when the tier came from it; with a tier given outright, the level
  // stays as it was passed.
  if (takesTierFromLevel) _level = Clamp(_level, _weaponVariable->GetMinLevelOfTier(_tierNumber), maxLevel);
}

void Weapon::EquipWeapon(int slotIndex, bool triggerEvent) {
  _equipSlot = slotIndex;
  if (triggerEvent) EventWeaponChanged.Raise();
}

void Weapon::Upgrade() {
  // Raised before the report and the event, so listeners that read the weapon see the new level.
  ++_level;
  Inventory::ReportToMissions(MissionTracker::TRACKING_UPGRADEWEAPON_KEY);
  EventWeaponChanged.Raise();
}

void Weapon::DebugSetUpgrade(int level) {
  _level = level;
  Log::Info("Setting {} level to {}. This is a cheat", WeaponTypeName(type()), level);
  EventWeaponChanged.Raise();
}

// Merges the other weapon into this one and keeps the higher level and the higher tier separately:
// level 5 of tier 2 with level 3 of tier 3 becomes level 5 of tier 3. The object and its slot stay
// the same, so pointers to it remain valid. A null or a different type changes nothing and returns
// null.
Weapon* Weapon::ReplaceWeaponWithUpgrade(const Weapon* newWeapon) {
  if (!newWeapon) {
    Log::Error("parameter is null");
    return nullptr;
  }
  if (newWeapon->type() != type()) {
    Log::Warning("Attempted to overwrite weapon of type {} with {}. This is not allowed.", WeaponTypeName(type()),
                 WeaponTypeName(newWeapon->type()));
    return nullptr;
  }
  _level = std::max(_level, newWeapon->_level);
  _tierNumber = std::max(_tierNumber, newWeapon->_tierNumber);
  isNew = newWeapon->isNew;
  // The tier may have risen and `maxLevel` depends on it, so this must run before listeners hear
  // of the change.
  ValidateValues();
  Inventory::ReportToMissions(MissionTracker::TRACKING_UPGRADEWEAPON_KEY);
  EventWeaponChanged.Raise();
  return this;
}

}  // namespace sv
