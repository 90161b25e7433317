#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace sv {

class WeaponVariable;

/// Reads "weapon_stats.csv": a row for each level, grouped by weapon. A group replaces all the rows of its weapon.
class WeaponStatCSVLoader {
 public:
  /// A missing or unsound sheet is logged and gives false, and may have spoilt the templates: hand in copies.
  /// `errorMissing` logs the rows that name no template.
  static bool LoadDataFromCSV(const std::optional<std::string>& rawData,
                              std::span<const std::shared_ptr<WeaponVariable>> weaponVariables, bool errorMissing);
};

}  // namespace sv
