#pragma once

#include "liveops/missions/mission.h"

namespace sv {

/// A mission to bring a number up to a target. The number goes on rising afterwards.
class NumericMission : public Mission {
 public:
  NumericMission(MissionType type, bool isDaily, int current, int target, int repeatCount);
  NumericMission(const Json& node, bool isDaily);

  std::string analyticsID() const override { return _analyticsID; }
  std::string desciption() const override;
  std::string remaining() const override;
  float progress() const override;
  void CheckForCompletion() override;
  Json ToJSON() const override;

  int target() const { return _target; }
  int current() const { return _current; }

 protected:
  void AdvanceTo(int current);

 private:
  std::string WithTarget(std::string pattern) const;
  std::string MakeAnalyticsID() const;

  int _target;
  int _current;
  std::string _analyticsID = MakeAnalyticsID();
};

/// Counts its notifications.
class CountMission : public NumericMission {
 public:
  using NumericMission::NumericMission;

  void NotifyMission(int value) override;
};

/// Keeps the best value that it is notified of.
class ReachMission : public NumericMission {
 public:
  using NumericMission::NumericMission;

  std::string remaining() const override;
  void NotifyMission(int value) override;
};

}  // namespace sv
