#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "weapons/model/weapon_type.h"

namespace sv {

class WeaponVariable;

/// Reads "weapon_data.csv": a row for each kind, with its rarity, prices, unlock level and owned limit.
class WeaponDataCSVLoader {
 public:
  /// A missing or unsound sheet is logged and gives false, and may have spoilt the templates: hand in copies.
  /// `errorMissing` logs the rows that name no template.
  static bool LoadDataFromCSV(const std::optional<std::string>& rawData,
                              std::span<const std::shared_ptr<WeaponVariable>> weaponVariables, bool errorMissing);
  /// `Common` for anything but an exact name.
  static WeaponRarity ParseRarity(std::string_view text);
};

}  // namespace sv
