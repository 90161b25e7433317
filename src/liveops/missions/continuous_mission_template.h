#pragma once

#include <vector>

#include "liveops/missions/mission_template.h"
#include "weapons/model/weapon_type.h"

namespace sv {

/// A chain of missions of one kind. Steps count from 0; past the end of a list its last entry holds.
class ContinuousMissionTemplate : public MissionTemplate {
 public:
  void Describe(Fields& fields) override;

  int numMissions() const { return static_cast<int>(coinRewards.size()); }
  int GetGemReward(int index) const;
  virtual int GetInitialValue() const = 0;
  virtual int GetInitialTarget() const = 0;
  virtual int GetTargetValue(int index) const = 0;

  std::vector<int> gemRewards;
  /// Only its length counts: a chain pays no coins.
  std::vector<int> coinRewards;

 protected:
  /// Throws unless each step has a target and a reward.
  void CheckSteps(size_t targetCount) const;
};

/// A chain of rising counts.
class IntListMissionTemplate : public ContinuousMissionTemplate {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded() override { CheckSteps(targets.size()); }

  int GetInitialValue() const override { return 0; }
  int GetInitialTarget() const override { return GetTargetValue(0); }
  int GetTargetValue(int index) const override;

  std::vector<int> targets;
};

/// A chain of weapons to own.
class WeaponsMissionTemplate : public ContinuousMissionTemplate {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded() override { CheckSteps(targets.size()); }

  int GetInitialValue() const override { return -1; }
  int GetInitialTarget() const override { return static_cast<int>(GetWeapon(0)); }
  int GetTargetValue(int index) const override { return index; }
  WeaponType GetWeapon(int index) const;

  std::vector<WeaponType> targets;
};

}  // namespace sv
