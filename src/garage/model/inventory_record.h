#pragma once

#include <memory>
#include <vector>

#include "core/json_fwd.h"

namespace sv {

class Machine;
class MachineStat;
class Shard;
class Weapon;

/// The items of an inventory as they are saved. Reading one changes nothing, so it also serves for a save that is only
/// being looked at.
struct InventoryRecord {
  /// A bad entry is logged and dropped, and a list that is missing or mistyped is empty. Every stat gets an entry.
  static InventoryRecord FromJSON(const Json& node);
  /// Trial weapons are left out.
  Json ToJSON() const;

  /// Starts the stats that have no entry at their first row.
  void PopulateMachineStat();
  /// Older saves may hold a kind several times: one weapon stays, with the best level among them.
  void MergeDuplicateWeapons();
  /// How many weapons that would leave.
  int CountWeaponsOnceMerged() const;

  std::vector<std::shared_ptr<Weapon>> weapons;
  std::vector<std::shared_ptr<Machine>> machines;
  std::vector<std::shared_ptr<Shard>> shards;
  std::vector<std::shared_ptr<MachineStat>> stats;
};

}  // namespace sv
