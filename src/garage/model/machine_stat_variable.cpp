/*
 * Defines the template of a machine stat: a flat table of upgrade rows in which neighbours with
 * the same `level` form a run. The player's place is one index into the whole table, and it is
 * kept by the active inventory rather than here. The level that `currentLevel` and
 * `SetCurrentLevel` deal in is something else, the place within the present run, counted from 1.
 * Loading ensures that the table has a row, on which the clamping of indices relies. The bars for
 * the garage compare the current row with the next one of the run.
 */
#include "garage/model/machine_stat_variable.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_item.h"
#include "garage/model/machine_stat.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_ASSET(MachineStatVariable);

void MachineStatVariable::UpgradeLevel::Describe(Fields& fields) {
  fields("primaryValue", primaryValue);
  fields("secondaryValue", secondaryValue);
  fields("price", price);
  fields("level", level);
}

void MachineStatVariable::RowGrowth::Describe(Fields& fields) {
  fields("rowCount", rowCount);
  fields("primaryValue", primaryValue);
  fields("secondaryValue", secondaryValue);
  fields("price", price);
}

std::vector<MachineStatVariable::UpgradeLevel> MachineStatVariable::RowGrowth::MakeRows() const {
  std::vector<UpgradeLevel> rows;
  // A negative count would turn into a huge size in `reserve`. It makes no rows, which `OnLoaded`
  // then reports.
  rows.reserve(std::max(rowCount, 0));
  for (int row = 0; row < rowCount; ++row) {
    // `level` is not set, so all generated rows share its default and form a single run.
    rows.push_back({primaryValue.At(row, rowCount), secondaryValue.At(row, rowCount), price.IntAt(row, rowCount)});
  }
  return rows;
}

void MachineStatVariable::Describe(Fields& fields) {
  fields("statType", statType);
  fields("sortingValue", sortingValue);
  fields("statNameLocId", statNameLocId);
  fields("shortStatNameLocId", shortStatNameLocId);
  fields("descriptionLocId", descriptionLocId);
  fields("icon", icon);
  fields("selectedIcon", selectedIcon);
  fields("eventIcon", _eventIcon);
  fields("eventIconSelected", _eventIconSelected);
  fields("upgrades", upgrades);
  fields("growth", _growth);
}

void MachineStatVariable::OnLoaded() {
  // Rows that are listed win; the growth is used only when there are none.
  if (upgrades.empty()) upgrades = _growth.MakeRows();
  // `NearestRow` clamps to between 0 and the last row, which needs at least one.
  if (upgrades.empty()) throw ContentError("a stat needs 'upgrades' or a 'growth' with a 'rowCount'");
  if (!selectedIcon) selectedIcon = icon;
}

std::string MachineStatVariable::statName() const { return SVLocalization::GetTranslation(statNameLocId); }

std::string MachineStatVariable::shortStatName() const { return SVLocalization::GetTranslation(shortStatNameLocId); }

std::string MachineStatVariable::description() const { return SVLocalization::GetTranslation(descriptionLocId); }

// In a table of 10 rows, -1 gives 0 and 25 gives 9.
int MachineStatVariable::NearestRow(int index) const { return Clamp(index, 0, rowCount() - 1); }

const MachineStatVariable::UpgradeLevel* MachineStatVariable::FindRowAfter(int index) const {
  const int row = NearestRow(index);
  // Null at the end of a run as well as at the end of the table. With levels 1, 1, 1, 2, 2, index
  // 1 finds row 2, index 2 finds nothing and index 3 finds row 4. The pointer leads into
  // `upgrades` and is void once the rows are replaced.
  return row + 1 < rowCount() && upgrades[row + 1].level == upgrades[row].level ? &upgrades[row + 1] : nullptr;
}

int MachineStatVariable::currentIndex() const {
  const auto stat = Inventory::activeInventory().GetMachineStat(statType);
  // Without an entry in the active inventory, the stat counts as being at its first row.
  return stat ? stat->currentIndex() : 0;
}

void MachineStatVariable::SetCurrentIndex(int index) {
  if (const auto stat = Inventory::activeInventory().GetMachineStat(statType)) stat->SetCurrentIndex(index);
}

int MachineStatVariable::GetStartIndex() const {
  // Steps back while the row before still has a follower in its run. With levels 1, 1, 1, 2, 2,
  // index 4 goes back to 3 and stops, because row 2 has none.
  int row = NearestRow(currentIndex());
  while (row > 0 && FindRowAfter(row - 1)) --row;
  return row;
}

int MachineStatVariable::GetEndIndex() const {
  // The mirror of `GetStartIndex`: with the same levels, index 0 moves on to 2.
  int row = NearestRow(currentIndex());
  while (FindRowAfter(row)) ++row;
  return row;
}

int MachineStatVariable::currentLevel() {
  // This getter can write: an index past a shortened table is stored again as the last row, which
  // raises the stat's event. Hence it is not const.
  if (currentIndex() >= rowCount()) SetCurrentIndex(rowCount() - 1);
  // Index 4 in a run that starts at row 3 is level 2.
  return NearestRow(currentIndex()) - GetStartIndex() + 1;
}

void MachineStatVariable::SetCurrentLevel(int level) {
  // The inverse of `currentLevel`: level 2 in a run that starts at row 3 is row 4.
  const int row = GetStartIndex() + level - 1;
  // The present row and rows outside the table are ignored, so that the inventory is not marked as
  // changed for nothing.
  if (row == currentIndex() || row != NearestRow(row)) return;
  // Marked before the index is set, so that listeners of the stat's event already find it.
  Inventory::activeInventory().didChangeBoulder = true;
  SetCurrentIndex(row);
}

const MachineStatVariable::UpgradeLevel& MachineStatVariable::nextUpgradeLevel() const {
  const UpgradeLevel* next = FindRowAfter(currentIndex());
  // At the end of a run the current row is given instead, so callers always get a row and see no
  // gain.
  return next ? *next : currentUpgradeLevel();
}

void MachineStatVariable::ResetAndUpgrade(int level) {
  // Here `level` is the label of a run, not a place within one. The last row whose label does not
  // exceed it decides the run, and the index goes to that run's first row. With labels 1, 1, 1, 5,
  // 5, a level of 4 gives row 0 and 9 gives row 3. If no row qualifies, 0 is sought, and without
  // such a label the index stays.
  int runLevel = 0;
  for (const UpgradeLevel& row : upgrades) {
    if (row.level <= level) runLevel = row.level;
  }
  const auto start = std::ranges::find(upgrades, runLevel, &UpgradeLevel::level);
  if (start != upgrades.end()) SetCurrentIndex(static_cast<int>(start - upgrades.begin()));
}

namespace {

// The logarithm of zero is minus infinity and that of a negative number is not a number; such a
// bar is shown empty.
float Finite(float fill) { return std::isfinite(fill) ? fill : 0; }

template <class Number>
UpgradeStat MakeStat(Number current, Number next, Number max, std::string_view localizationId, NumberFormat format,
                     bool isLogarithmic, float logOffset) {
  // The bar is made the ordinary way first; the logarithmic case replaces only its two fills and
  // leaves the rest.
  UpgradeStat bar = *InventoryItem::GetStat(true, current, next, max, localizationId, format);
  if (isLogarithmic) {
    // The offset shifts the point at which the bar is empty. For 1000 of 42000 with an offset of
    // -3.5, the fill is (6.91 - 3.5) / (10.65 - 3.5), about 0.48, where the plain ratio is about
    // 0.02.
    const auto fill = [&](Number value) {
      return Finite((std::log(static_cast<float>(value)) + logOffset) /
                    (std::log(static_cast<float>(max)) + logOffset));
    };
    bar.currentFill = fill(current);
    bar.upgradeFill = fill(next);
  }
  return bar;
}

}  // namespace

UpgradeStat MachineStatVariable::GetStat(float currentValue, float nextValue, float maxValue,
                                         std::string_view localizationId, NumberFormat format, bool isLogarithmic,
                                         float logOffset) {
  return MakeStat(currentValue, nextValue, maxValue, localizationId, format, isLogarithmic, logOffset);
}

// Whole numbers keep their type on the way to `InventoryItem::GetStat`; only the logarithmic fill
// converts them to float.
UpgradeStat MachineStatVariable::GetStat(int currentValue, int nextValue, int maxValue, std::string_view localizationId,
                                         NumberFormat format, bool isLogarithmic, float logOffset) {
  return MakeStat(currentValue, nextValue, maxValue, localizationId, format, isLogarithmic, logOffset);
}

std::vector<UpgradeStat> MachineStatVariable::GetUpgradeStat() const {
  if (isMaxLevel()) return {};
  const UpgradeLevel& c = currentUpgradeLevel();
  const UpgradeLevel& n = nextUpgradeLevel();
  switch (statType) {
    case StatType::MassMultiplier: {
      // The row holds a factor, so it is multiplied by the base mass, and the bar ends at 600
      // times that mass.
      const float m = InventoryItem::BaseMass();
      return {
          GetStat(c.primaryValue * m, n.primaryValue * m, m * 600, "ATTRIBUTE_MASS", NumberFormat::Int, true, 0.5f)};
    }
    case StatType::TorqueIntensityMultiplier: {
      const auto t = static_cast<float>(InventoryItem::BaseThrottle());
      return {GetStat(c.primaryValue * t, n.primaryValue * t, 2 * t, "ATTRIBUTE_SPEED", NumberFormat::Int, false, 0)};
    }
    case StatType::JumpCooldown:
      return {GetStat(c.primaryValue, n.primaryValue, 0.5f, "ATTRIBUTE_DURATION", NumberFormat::Duration, false, 0)};
    case StatType::CoinMultiplier:
      return {GetStat(c.primaryValue, n.primaryValue, 1.35f, "ATTRIBUTE_MULTIPLIER", NumberFormat::PreciseMultiplier,
                      false, 0)};
    case StatType::PassiveDamage:
      // One stat gives two bars, blocks from the primary value and zombies from the secondary,
      // each with its own end and offset.
      return {GetStat(c.primaryValue, n.primaryValue, 200000.f, "ATTRIBUTE_OBJ_DAMAGE", NumberFormat::Int, true, -5),
              GetStat(c.secondaryValue, n.secondaryValue, 42000.f, "ATTRIBUTE_ZOMBIE_DAMAGE", NumberFormat::Int, true,
                      -3.5f)};
    case StatType::Fuel: {
      // The ends of these bars come from the table itself, so they follow a changed table. The
      // second value is a count stored as a float, and is rounded because a cast alone would turn
      // 2.9999 into 2.
      const UpgradeLevel& last = maxUpgradeLevel();
      return {
          GetStat(c.primaryValue, n.primaryValue, last.primaryValue, "ATTRIBUTE_FUEL", NumberFormat::Int, false, 0),
          GetStat(static_cast<int>(std::lround(c.secondaryValue)), static_cast<int>(std::lround(n.secondaryValue)),
                  static_cast<int>(std::lround(last.secondaryValue)), "ATTRIBUTE_DRONES", NumberFormat::Int, false, 0)};
    }
    // A number that is no known stat gives no bars.
    default: return {};
  }
}

}  // namespace sv
