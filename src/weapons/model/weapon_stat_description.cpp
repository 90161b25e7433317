/*
 * Ties the garage's stat display settings to the names used for them in a template.
 */
#include "weapons/model/weapon_stat_description.h"

#include "engine/content/fields.h"

namespace sv {

void WeaponStatDescription::Stat::Describe(Fields& fields) {
  fields("show", show);
  fields("desc", desc);
  fields("id", id);
  fields("format", format);
  fields("min", min);
  fields("max", max);
}

// The names here are those of the stats, not of the columns: `charges` describes the column
// `maxCharges`.
void WeaponStatDescription::Describe(Fields& fields) {
  fields("damage", damage);
  fields("delay", delay);
  fields("force", force);
  fields("range", range);
  fields("speed", speed);
  fields("count", count);
  fields("duration", duration);
  fields("cooldown", cooldown);
  fields("charges", charges);
}

}  // namespace sv
