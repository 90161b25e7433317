#pragma once

#include <memory>
#include <string_view>

#include "core/json_fwd.h"
#include "liveops/missions/mission_type.h"

namespace sv {

class ContinuousMissionTemplate;
class Mission;
class MissionTemplate;

/// What follows from a mission's type: its key, its class and what it asks of the player.
class MissionTypeExtensions {
 public:
  /// "NO_TRACKING_ID" for a number that is no type.
  static std::string_view GetTrackingID(MissionType type);
  /// Null without a tracker, or when it does not offer that kind.
  static std::shared_ptr<MissionTemplate> GetTemplate(MissionType type, bool isDaily);
  /// Whether the player has the level and the weapon for it.
  static bool IsMissionPossible(MissionType type, bool isDaily);
  /// Whether that depends on a weapon.
  static bool NeedsWeapon(MissionType type);

  static std::shared_ptr<Mission> FromJSON(MissionType type, const Json& node, bool isDaily);
  static std::shared_ptr<Mission> GenerateMission(MissionType type, bool isDaily, int initialValue, int targetValue,
                                                  int repeatCount);
  /// The step `repeatCount` of a chain, which carries on from the count that `mission` has reached.
  static std::shared_ptr<Mission> GenerateNextMission(MissionType type, const ContinuousMissionTemplate& chain,
                                                      const Mission& mission, int repeatCount);
};

}  // namespace sv
