/*
 * Converts an inventory between its saved JSON and lists of weapons, machines, shards and stats.
 * Reading goes through one tolerant list reader, so a damaged entry costs only itself, and then
 * fills in the stats that got none. Merging duplicate weapons is a separate step that reading does
 * not take: whoever loads a save has to ask for it. The count foretells the length of the weapon
 * list after that merge without changing anything.
 */
#include "garage/model/inventory_record.h"

#include <set>

#include "core/json.h"
#include "core/save/save_controller.h"
#include "economy/shards/shard.h"
#include "engine/base/log.h"
#include "garage/model/machine.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using Weapons = std::vector<std::shared_ptr<Weapon>>;

template <class Item>
std::vector<std::shared_ptr<Item>> ReadList(const Json& node, std::string_view name) {
  const Json* list = FindMember(node, name);
  // A list that is absent passes silently here; only one that is present with another type is
  // logged.
  if (list && !list->is_array()) Log::Warning("[Inventory] \"{}\" is damaged, and is ignored", name);
  std::vector<std::shared_ptr<Item>> items;
  for (const Json& entry : ListMember(node, name)) {
    try {
      std::shared_ptr<Item> item = Item::FromJSON(entry);
      // Throwing sends an unknown sort down the same path as a damaged entry. A null left in the
      // list would be dereferenced later, by `WriteList` among others.
      if (!item) throw std::runtime_error("It is of an unknown sort.");
      items.push_back(std::move(item));
    } catch (const std::exception& error) {
      Log::Warning("[Inventory] Dropping a bad entry of \"{}\", {}: {}", name, Dump(entry), error.what());
    }
  }
  return items;
}

template <class Item>
Json WriteList(const std::vector<std::shared_ptr<Item>>& items) {
  Json list = Json::array();
  for (const auto& item : items) list.push_back(item->ToJSON());
  return list;
}

std::vector<std::shared_ptr<MachineStat>> ReadLegacyStats() {
  std::vector<std::shared_ptr<MachineStat>> stats;
  for (const auto& variable : WeaponController::machineStats()) {
    // Such saves keep each stat's row under a key of its own, the prefix followed by the stat's
    // id.
    const int row = SaveController::GetInt(std::string(MachineStatVariable::MACHINE_STAT_KEY_PREFIX) + variable->id());
    stats.push_back(std::make_shared<MachineStat>(variable, row, MachineStat::TEMPLATE_ROW_COUNT));
  }
  return stats;
}

/// Gives the one that stays: the first galaxy weapon, or else the first of the highest level.
std::shared_ptr<Weapon> Merge(const Weapons& copies) {
  // `copies` must not be empty, as the result is dereferenced at once. Among equals the first
  // wins.
  const std::shared_ptr<Weapon> highest = *std::ranges::max_element(copies, {}, &Weapon::level);
  const auto galaxy = std::ranges::find_if(copies, &Weapon::isGalaxyWeapon);
  std::shared_ptr<Weapon> kept = galaxy == copies.end() ? highest : *galaxy;
  // Without a galaxy weapon, `kept` is the highest one, so the tier follows from the best level. A
  // galaxy weapon keeps its own tier: at level 3 beside a copy at level 7, it takes level 7 and
  // its tier stays.
  const int tier = kept->isGalaxyWeapon() ? kept->tierNumber() : kept->tierFromLevel();
  const Weapon best(*kept->weaponVariable(), highest->level(), tier, true);
  // The upgrade is applied to the kept object itself, so that pointers to it stay good and the
  // caller can find it in the list.
  kept->ReplaceWeaponWithUpgrade(&best);
  return kept;
}

}  // namespace

InventoryRecord InventoryRecord::FromJSON(const Json& node) {
  if (!FindMember(node, "items")) Log::Warning("[Inventory] The record has no \"items\"");
  // The older keys are read only when there is no "stats" member at all. One that is present but
  // damaged gives an empty list, and those stats then start at their first row.
  InventoryRecord record{ReadList<Weapon>(node, "items"), ReadList<Machine>(node, "machines"),
                         ReadList<Shard>(node, "shards"),
                         FindMember(node, "stats") ? ReadList<MachineStat>(node, "stats") : ReadLegacyStats()};
  record.PopulateMachineStat();
  return record;
}

Json InventoryRecord::ToJSON() const {
  // The copy holds the same pointers, so trials are erased from it while the record keeps them.
  Weapons owned = weapons;
  std::erase_if(owned, std::mem_fn(&Weapon::isTrial));
  return {{"items", WriteList(owned)},
          {"machines", WriteList(machines)},
          {"shards", WriteList(shards)},
          {"stats", WriteList(stats)}};
}

void InventoryRecord::PopulateMachineStat() {
  for (const auto& variable : WeaponController::machineStats()) {
    const auto isOfType = [&](const auto& stat) { return stat->variable->statType == variable->statType; };
    // An entry counts by its type, whatever its row, so a second call adds nothing.
    if (std::ranges::any_of(stats, isOfType)) continue;
    stats.push_back(std::make_shared<MachineStat>(variable, 0, MachineStat::TEMPLATE_ROW_COUNT));
  }
}

void InventoryRecord::MergeDuplicateWeapons() {
  // The loop runs over a copy because the body erases from `weapons`. For kinds A, B, A the first
  // round merges both A, and the third finds a single A left and moves on.
  for (const auto& weapon : Weapons(weapons)) {
    const auto isCopy = [&](const auto& other) { return other->type() == weapon->type(); };
    Weapons copies;
    std::ranges::copy_if(weapons, std::back_inserter(copies), isCopy);
    // Cargo may be owned any number of times and is never merged.
    if (weapon->type() == WeaponType::Cargo || copies.size() < 2) continue;
    const std::shared_ptr<Weapon> kept = Merge(copies);
    std::erase_if(weapons, [&](const auto& other) { return other != kept && isCopy(other); });
  }
}

int InventoryRecord::CountWeaponsOnceMerged() const {
  std::set<WeaponType> seen;
  int count = 0;
  // Each term adds 0 or 1. Cargo short-circuits past the set and counts each time, so two Cargo
  // and three of one other kind give 3.
  for (const auto& weapon : weapons) count += weapon->type() == WeaponType::Cargo || seen.insert(weapon->type()).second;
  return count;
}

}  // namespace sv
