/*
 * Holds a profile's row in the table of one stat, along with the row count that the table had when
 * the row was last checked. The constructor and both setters pass through `ValidateValues`, which
 * compares that count with the template's and clamps the row only when they differ. Both setters
 * then raise the event, even if nothing changed.
 */
#include "garage/model/machine_stat.h"

#include "core/json.h"
#include "engine/prelude.h"
#include "gamedata/json_node_extensions.h"
#include "garage/model/machine_stat_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

// The row count is read through `this->variable` because the parameter of the same name has been
// moved from by then and is null.
MachineStat::MachineStat(std::shared_ptr<MachineStatVariable> variable, int currentIndex, int currentMaxLevel)
    : variable(std::move(variable)),
      _currentIndex(currentIndex),
      _currentMaxLevel(currentMaxLevel < 0 ? this->variable->rowCount() : currentMaxLevel) {
  ValidateValues();
}

std::shared_ptr<MachineStat> MachineStat::FromJSON(const Json& node) {
  const int type = JSONNodeExtensions::Require<int>(node, {"t", "type"});
  auto variable = WeaponController::GetMachineStat(static_cast<MachineStatType>(type));
  if (!variable) throw std::runtime_error(fmt::format("There is no machine stat {}.", type));
  const int index = JSONNodeExtensions::Require<int>(node, {"i", "index"});
  const int rowCount = JSONNodeExtensions::GetInt(node, TEMPLATE_ROW_COUNT, {"m", "maxLevel"});
  return std::make_shared<MachineStat>(std::move(variable), index, rowCount);
}

Json MachineStat::ToJSON() const {
  return {{"t", static_cast<int>(variable->statType)}, {"i", _currentIndex}, {"m", _currentMaxLevel}};
}

void MachineStat::SetCurrentIndex(int index) {
  _currentIndex = index;
  ValidateValues();
  EventStatVariableChanged.Raise();
}

void MachineStat::SetCurrentMaxLevel(int rowCount) {
  _currentMaxLevel = rowCount;
  // A count other than the template's does not last: this puts the template's back and clamps the
  // index.
  ValidateValues();
  EventStatVariableChanged.Raise();
}

void MachineStat::ValidateValues() {
  // A saved index of 9 from a table of 10 rows becomes 5 when the table now has 6. With equal
  // counts the index is left as it is.
  if (_currentMaxLevel == variable->rowCount()) return;
  _currentMaxLevel = variable->rowCount();
  _currentIndex = Clamp(_currentIndex, 0, _currentMaxLevel - 1);
}

}  // namespace sv
