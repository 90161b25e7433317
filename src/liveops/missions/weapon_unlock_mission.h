/*
 * Declares a mission with no partial progress: it stays at 0 until the weapon is owned.
 */
#pragma once

#include "liveops/missions/mission.h"
#include "weapons/model/weapon_type.h"

namespace sv {

/// A step of a `WeaponsMissionTemplate`: to own its weapon.
class WeaponUnlockMission : public Mission {
 public:
  using Mission::Mission;

  std::string analyticsID() const override { return _analyticsID; }
  std::string desciption() const override;
  std::string remaining() const override;
  float progress() const override { return 0; }
  void NotifyMission(int value) override;
  void CheckForCompletion() override;

  WeaponType weaponToUnlock() const;

 private:
  std::string weaponName() const;
  std::string MakeAnalyticsID() const;

  // Built once, during construction and after the `Mission` base, from which it needs the template
  // and repeat count. A template of the wrong kind therefore throws here already.
  std::string _analyticsID = MakeAnalyticsID();
};

}  // namespace sv
