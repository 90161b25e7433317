#pragma once

#include <vector>

#include "core/helpers/number_format.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "gamedata/growth.h"
#include "garage/model/machine_stat_type.h"
#include "garage/model/upgrade_stat.h"
#include "ui/localization/text_id.h"

namespace sv {

/// The template of one machine stat: a table with a row for each upgrade. Whatever speaks of the current row means
/// that of the active inventory. Ask `WeaponController::GetMachineStat` for it, which knows about downloaded sheets.
class MachineStatVariable : public Asset {
 public:
  /// Older saves kept each row index under this prefix and the stat's `id`.
  static constexpr std::string_view MACHINE_STAT_KEY_PREFIX = "MACHINE_STAT_";

  using StatType = MachineStatType;

  struct UpgradeLevel {
    void Describe(Fields& fields);
    bool operator==(const UpgradeLevel&) const = default;

    float primaryValue = 0;
    float secondaryValue = 0;
    /// Coins for the step into this row.
    int price = 0;
    /// Neighbouring rows with the same value form a run, which an upgrade never leaves.
    int level = 1;
  };

  void Describe(Fields& fields) override;
  /// Makes the rows from `growth`, unless they are written out.
  void OnLoaded() override;

  std::string id() const { return std::to_string(static_cast<int>(statType)); }
  std::string statName() const;
  std::string shortStatName() const;
  std::string description() const;
  const Sprite& eventIcon() const { return _eventIcon ? _eventIcon : icon; }
  const Sprite& eventIconSelected() const { return _eventIconSelected ? _eventIconSelected : selectedIcon; }

  int rowCount() const { return static_cast<int>(upgrades.size()); }
  /// The row after `index` in its run; null at the end of the run.
  const UpgradeLevel* FindRowAfter(int index) const;

  int currentIndex() const;
  void SetCurrentIndex(int index);
  /// The first and last rows of the current run.
  int GetStartIndex() const;
  int GetEndIndex() const;
  /// From 1, within the run. An index past the table is first set to the last row.
  int currentLevel();
  /// Ignores a level whose row lies outside the table.
  void SetCurrentLevel(int level);
  int maxLevel() const { return GetEndIndex() - GetStartIndex() + 1; }
  bool isMaxLevel() const { return !FindRowAfter(currentIndex()); }
  /// The nearest row, for an index outside the table.
  const UpgradeLevel& currentUpgradeLevel() const { return upgrades.at(NearestRow(currentIndex())); }
  /// The current row at the maximum level.
  const UpgradeLevel& nextUpgradeLevel() const;
  const UpgradeLevel& maxUpgradeLevel() const { return upgrades.at(GetEndIndex()); }
  int nextUpgradeCost() const { return isMaxLevel() ? 0 : nextUpgradeLevel().price; }
  /// Moves to the start of the last run whose `level` is at most the given one.
  void ResetAndUpgrade(int level);
  /// The bars of the next step; none at the maximum level or for a kind without bars.
  std::vector<UpgradeStat> GetUpgradeStat() const;
  /// One bar, on a linear scale or on a logarithmic one shifted by `logOffset`. A fill that is not finite is 0.
  static UpgradeStat GetStat(float currentValue, float nextValue, float maxValue, std::string_view localizationId,
                             NumberFormat format, bool isLogarithmic, float logOffset);
  static UpgradeStat GetStat(int currentValue, int nextValue, int maxValue, std::string_view localizationId,
                             NumberFormat format, bool isLogarithmic, float logOffset);

  StatType statType = StatType::MassMultiplier;
  /// The place in the garage's list.
  int sortingValue = 0;
  TextId statNameLocId;
  TextId shortStatNameLocId;
  TextId descriptionLocId;
  Sprite icon;
  Sprite selectedIcon;
  /// Never empty.
  std::vector<UpgradeLevel> upgrades;

 private:
  /// The rules for a table of one run.
  struct RowGrowth {
    void Describe(Fields& fields);
    std::vector<UpgradeLevel> MakeRows() const;

    int rowCount = 0;
    Growth primaryValue;
    Growth secondaryValue;
    Growth price;
  };

  int NearestRow(int index) const;

  Sprite _eventIcon;
  Sprite _eventIconSelected;
  RowGrowth _growth;
};

}  // namespace sv
