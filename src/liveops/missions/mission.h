#pragma once

#include <memory>
#include <string>

#include "core/json_fwd.h"
#include "engine/base/event.h"
#include "liveops/missions/mission_type.h"

namespace sv {

class MissionTemplate;

/// One mission: open, then achieved, then claimed. Its rewards are fixed when it is built, so anew at each load.
/// Build one through `MissionTypeExtensions`, while there is a `MissionTracker`.
class Mission : public std::enable_shared_from_this<Mission> {
 public:
  /// Null for a damaged entry, one in the layout of old saves, and one whose kind is no longer offered.
  static std::shared_ptr<Mission> FromJSON(const Json& node, bool isDailyMission);

  Mission(MissionType type, bool isDaily, int repeatCount);
  Mission(const Json& node, bool isDaily);
  virtual ~Mission() = default;

  virtual std::string analyticsID() const = 0;
  /// What to do, and what is left of it, in the player's language.
  virtual std::string desciption() const = 0;
  virtual std::string remaining() const = 0;
  /// From 0; it goes on past 1.
  virtual float progress() const = 0;
  virtual void NotifyMission(int value) = 0;
  virtual void CheckForCompletion() {}
  virtual Json ToJSON() const;

  /// Only the first call counts.
  void CompleteMission();
  /// Pays without any test: offer it only while `isClaimable`.
  void ClaimReward();
  void TriggerMissionUpdate() const { EventMissionUpdated.Raise(); }

  MissionType missionType() const { return _missionType; }
  std::string_view trackingKey() const;
  /// Null for a kind that the tracker does not offer.
  const MissionTemplate* missionTemplate() const { return _template.get(); }
  bool isDaily() const { return _isDaily; }
  bool isAchieved() const { return _isAchieved; }
  bool isClaimed() const { return _isClaimed; }
  bool isClaimable() const { return _isAchieved && !_isClaimed; }
  /// The step of its chain, from 0.
  int repeatCount() const { return _repeatCount; }
  int coinReward() const { return _coinReward; }
  int gemReward() const { return _gemReward; }

  Event<> EventMissionUpdated;
  Event<Mission&> EventMissionCompleted;

 private:
  int analyticsNumber() const;

  MissionType _missionType;
  bool _isAchieved = false;
  bool _isClaimed = false;
  int _repeatCount;
  std::shared_ptr<const MissionTemplate> _template;
  bool _isDaily;
  int _coinReward = 0;
  int _gemReward = 0;
};

}  // namespace sv
