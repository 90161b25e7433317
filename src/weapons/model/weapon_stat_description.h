#pragma once

#include <string>

#include "core/helpers/number_format.h"
#include "ui/localization/text_id.h"
#include "weapons/model/weapon_upgrade_level.h"

namespace sv {

class Fields;

/// Which of a weapon's numbers the garage shows, and how.
struct WeaponStatDescription {
  struct Stat {
    void Describe(Fields& fields);

    bool show = true;
    /// A plain label, for whoever edits the template. The garage shows `id`.
    std::string desc;
    NumberFormat format = NumberFormat::Int;
    TextId id;
    float min = 0;
    /// The full length of the bar. Left out, it is the highest value among the built-in rows.
    float max = 0;
  };

  void Describe(Fields& fields);

  /// Calls `visit(stat, column)` for each stat in the order shown; `column` is a member of `WeaponUpgradeLevel`.
  void ForEach(auto visit) {
    visit(damage, &WeaponUpgradeLevel::damage);
    visit(delay, &WeaponUpgradeLevel::delay);
    visit(force, &WeaponUpgradeLevel::force);
    visit(range, &WeaponUpgradeLevel::range);
    visit(speed, &WeaponUpgradeLevel::speed);
    visit(count, &WeaponUpgradeLevel::count);
    visit(duration, &WeaponUpgradeLevel::duration);
    visit(cooldown, &WeaponUpgradeLevel::cooldown);
    visit(charges, &WeaponUpgradeLevel::maxCharges);
  }

  Stat damage{true, "Damage", NumberFormat::Int};
  Stat delay{true, "Duration", NumberFormat::Duration};
  Stat force{true, "Force", NumberFormat::Int};
  Stat range{true, "Radius", NumberFormat::Raw};
  Stat speed{true, "Speed", NumberFormat::Raw};
  Stat count{false, "Number of Projectiles", NumberFormat::Int};
  Stat duration{true, "Duration", NumberFormat::Duration};
  Stat cooldown{true, "Cooldown", NumberFormat::Duration};
  Stat charges{true, "Charges", NumberFormat::Int};
};

}  // namespace sv
