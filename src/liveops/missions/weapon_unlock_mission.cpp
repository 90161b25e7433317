/*
 * Completes a mission once the active inventory owns the weapon that its chain names for the
 * current step. `weaponToUnlock` finds that weapon from the template and the repeat count, and the
 * texts, the analytics id and the completion check all build on it.
 */
#include "liveops/missions/weapon_unlock_mission.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "garage/model/inventory.h"
#include "liveops/missions/continuous_mission_template.h"
#include "liveops/missions/mission_tracker.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

std::string WeaponUnlockMission::desciption() const {
  // The target variable belongs to the tracker and is shared, so this mission's weapon name is put
  // in just before the description is fetched.
  if (const MissionTracker* tracker = MissionTracker::instance()) tracker->targetLocVariable().SetValue(weaponName());
  return missionTemplate()->description();
}

std::string WeaponUnlockMission::remaining() const { return SVLocalization::GetTranslation("PENDING_UNLOCK_LABEL"); }

// The value is ignored: ownership is looked up in the inventory, not counted from notifications.
void WeaponUnlockMission::NotifyMission(int) {
  CheckForCompletion();
  TriggerMissionUpdate();
}

void WeaponUnlockMission::CheckForCompletion() {
  if (Inventory::activeInventory().OwnsWeaponOfType(weaponToUnlock(), false)) CompleteMission();
}

WeaponType WeaponUnlockMission::weaponToUnlock() const {
  // Any other kind of template has no weapon to give, and throws.
  const auto* chain = dynamic_cast<const WeaponsMissionTemplate*>(missionTemplate());
  if (!chain) throw std::logic_error("a mission to unlock weapons needs a WeaponsMissionTemplate");
  return chain->GetWeapon(repeatCount());
}

std::string WeaponUnlockMission::weaponName() const {
  const auto weapon = WeaponController::GetWeapon(weaponToUnlock());
  return weapon ? SVLocalization::GetTranslation(weapon->itemNameLocId) : "";
}

std::string WeaponUnlockMission::MakeAnalyticsID() const {
  const std::string name = weaponName();
  // With the name "Laser", "unlock_$target$" becomes "unlock_Laser"; a weapon that is not found
  // leaves the place empty.
  return ReplaceAll(missionTemplate()->analyticsID, "$target$", name);
}

}  // namespace sv
