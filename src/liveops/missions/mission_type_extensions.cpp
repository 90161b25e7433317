/*
 * Turns a mission type into what depends on it: the key its events arrive under, the class that
 * plays it, and whether the player can do it yet. Templates come from the current MissionTracker,
 * while the player's progress comes from the level controller and the active inventory. Missions
 * are built by two parallel routes, one from saved JSON and one from fresh numbers, and both must
 * pick the same class for a type. A chain's next step goes through the fresh route with the old
 * step's count handed on.
 */
#include "liveops/missions/mission_type_extensions.h"

#include "core/tunables/variables.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "garage/model/inventory.h"
#include "liveops/missions/continuous_mission_template.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/numeric_mission.h"
#include "liveops/missions/weapon_unlock_mission.h"
#include "run/level_controller.h"

namespace sv {
namespace {

// The single list of types tied to a weapon. Both the possibility test and NeedsWeapon read it, so
// a new weapon mission needs an entry here alone to satisfy the two. Types not listed have no
// weapon condition.
std::optional<WeaponType> RequiredWeapon(MissionType type) {
  switch (type) {
    case MissionType::KillLance: return WeaponType::Lance;
    case MissionType::KillStunGun: return WeaponType::StunGun;
    case MissionType::KillFlamethrower: return WeaponType::FlameThrower;
    case MissionType::KillDropBomb: return WeaponType::CarpetBomb;
    default: return std::nullopt;
  }
}

}  // namespace

std::string_view MissionTypeExtensions::GetTrackingID(MissionType type) {
  switch (type) {
    case MissionType::Jump: return MissionTracker::TRACKING_JUMP_KEY;
    case MissionType::KillZombie: return MissionTracker::TRACKING_KILLZOMBIE_KEY;
    case MissionType::CompleteLevel: return MissionTracker::TRACKING_COMPLETELEVEL_KEY;
    case MissionType::UpgradeWeapon: return MissionTracker::TRACKING_UPGRADEWEAPON_KEY;
    case MissionType::ChallengeLevel: return MissionTracker::TRACKING_CHALLENGELEVEL_KEY;
    case MissionType::HiddenChests: return MissionTracker::TRACKING_HIDDENCHESTS_KEY;
    case MissionType::SlamBuilding: return MissionTracker::TRACKING_SLAMBUILDINGS_KEY;
    case MissionType::BeatLevel: return MissionTracker::TRACKING_COMPLETENEWLEVEL_KEY;
    case MissionType::KillZombiesQuick: return MissionTracker::TRACKING_KILLZOMBIE_QUICK_KEY;
    case MissionType::KillLance: return MissionTracker::TRACKING_KILLZOMBIE_LANCE_KEY;
    case MissionType::KillStunGun: return MissionTracker::TRACKING_KILLZOMBIE_STUNGUN_KEY;
    case MissionType::KillFlamethrower: return MissionTracker::TRACKING_KILLZOMBIE_FLAMETHROWER_KEY;
    case MissionType::KillDropBomb: return MissionTracker::TRACKING_KILLZOMBIE_DROPBOMB_KEY;
    case MissionType::DestroyCrates: return MissionTracker::TRACKING_DESTROYCRATES_KEY;
    case MissionType::CompleteRace: return MissionTracker::TRACKING_COMPLETERACE_KEY;
    case MissionType::WatchAds: return MissionTracker::TRACKING_WATCHADS_KEY;
    case MissionType::UnlockWeapons: return MissionTracker::TRACKING_UNLOCKWEAPON_KEY;
  }
  // Reached only when the value matches no case. The switch has no default, which lets a compiler
  // warn when a new type is left without a key.
  return "NO_TRACKING_ID";
}

std::shared_ptr<MissionTemplate> MissionTypeExtensions::GetTemplate(MissionType type, bool isDaily) {
  const MissionTracker* tracker = MissionTracker::instance();
  return tracker ? tracker->GetTemplate(type, isDaily) : nullptr;
}

// Tests the level first, then the weapon. A kind without a template, or a template without an
// unlock level, skips the level test but still has to pass the weapon test.
bool MissionTypeExtensions::IsMissionPossible(MissionType type, bool isDaily) {
  const auto kind = GetTemplate(type, isDaily);
  const int level = LevelController::instance()->lastUnlockedLevelNumber();
  // Reaching the unlock level is enough: with an unlock level of 5, a player at 4 is refused and
  // one at 5 goes on to the weapon test.
  if (kind && kind->unlockLevel && level < kind->unlockLevel->Value()) {
    Log::Info("Not a high enough level: {} > {} / {}", EnumName(type), kind->unlockLevel->Value(), level);
    return false;
  }
  const std::optional<WeaponType> weapon = RequiredWeapon(type);
  return !weapon || Inventory::activeInventory().OwnsWeaponOfType(*weapon, false);
}

bool MissionTypeExtensions::NeedsWeapon(MissionType type) { return RequiredWeapon(type).has_value(); }

// The branches must match those of GenerateMission. If they differed, a saved mission would come
// back as another class and treat its notifications differently, such as counting calls instead of
// keeping the best value.
std::shared_ptr<Mission> MissionTypeExtensions::FromJSON(MissionType type, const Json& node, bool isDaily) {
  if (type == MissionType::UnlockWeapons) return std::make_shared<WeaponUnlockMission>(node, isDaily);
  if (type == MissionType::KillZombiesQuick) return std::make_shared<ReachMission>(node, isDaily);
  return std::make_shared<CountMission>(node, isDaily);
}

// A weapon unlock mission takes neither the initial nor the target value, so both are dropped for
// that type. All other types get them unchanged.
std::shared_ptr<Mission> MissionTypeExtensions::GenerateMission(MissionType type, bool isDaily, int initialValue,
                                                                int targetValue, int repeatCount) {
  if (type == MissionType::UnlockWeapons) return std::make_shared<WeaponUnlockMission>(type, isDaily, repeatCount);
  if (type == MissionType::KillZombiesQuick) {
    return std::make_shared<ReachMission>(type, isDaily, initialValue, targetValue, repeatCount);
  }
  return std::make_shared<CountMission>(type, isDaily, initialValue, targetValue, repeatCount);
}

std::shared_ptr<Mission> MissionTypeExtensions::GenerateNextMission(MissionType type,
                                                                    const ContinuousMissionTemplate& chain,
                                                                    const Mission& mission, int repeatCount) {
  // A numeric step hands on its whole count, including what went past its target: a step that
  // ended at 12 of 10 is followed by one that starts at 12 of, say, 25. A step that is not numeric
  // has no count, so the repeat number stands in.
  const auto* counted = dynamic_cast<const NumericMission*>(&mission);
  return GenerateMission(type, false, counted ? counted->current() : repeatCount, chain.GetTargetValue(repeatCount),
                         repeatCount);
}

}  // namespace sv
