/*
 * Carries the authored data of a machine from the content system into its fields and checks it
 * once loaded. Content with no levels, or with more ad slots than slots, is refused with a
 * ContentError, and the level lookup relies on that check.
 */
#include "garage/model/machine_variable.h"

#include "engine/prelude.h"

namespace sv {

SV_ASSET(MachineVariable);

void MachineVariable::UpgradeLevel::Describe(Fields& fields) {
  fields("massMultiplier", massMultiplier);
  fields("frictionMultiplier", frictionMultiplier);
  fields("torqueIntensityMultiplier", torqueIntensityMultiplier);
  fields("jumpForceUpMultiplier", jumpForceUpMultiplier);
  fields("jumpForceRightMultiplier", jumpForceRightMultiplier);
  fields("jumpCooldownDuration", jumpCooldownDuration);
  fields("coinPickupMultiplier", coinPickupMultiplier);
  fields("zombieDragMultiplier", zombieDragMultiplier);
  fields("zombieConnectedDamage", zombieConnectedDamage);
  fields("destructibleDamage", destructibleDamage);
  fields("cannonDamageDuration", cannonDamageDuration);
  fields("price", price);
}

void MachineVariable::Describe(Fields& fields) {
  fields("machineName", machineName);
  fields("description", description);
  fields("numSlots", numSlots);
  fields("numAdSlots", numAdSlots);
  fields("chassis", chassis);
  fields("slotMask", slotMask);
  fields("slotOutline", slotOutline);
  fields("isUnlockable", isUnlockable);
  fields("upgrades", upgrades);
}

void MachineVariable::OnLoaded() {
  // GetUpgradeLevel clamps to the range 1 to maxLevel(), which would hold no row for an empty
  // table.
  if (upgrades.empty()) throw ContentError("a machine needs at least one level in 'upgrades'");
  if (numAdSlots > numSlots) throw ContentError("a machine cannot lock more slots than it has");
}

// Levels count from 1 and rows from 0. With three rows, level 2 gives row 1, level 0 is raised to
// 1 and gives row 0, and level 7 is lowered to 3 and gives row 2.
const MachineVariable::UpgradeLevel& MachineVariable::GetUpgradeLevel(int level) const {
  return upgrades.at(Clamp(level, 1, maxLevel()) - 1);
}

}  // namespace sv
