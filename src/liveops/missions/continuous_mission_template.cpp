/*
 * Reads the steps of mission chains from parallel lists, where one step index picks the gem reward
 * and the target or weapon. The length of `coinRewards` sets the number of steps, and `CheckSteps`
 * tests the lists on loading, before the getters index them.
 */
#include "liveops/missions/continuous_mission_template.h"

#include <stdexcept>

#include "core/helpers/lists.h"
#include "engine/content/fields.h"

namespace sv {

SV_ASSET(IntListMissionTemplate);
SV_ASSET(WeaponsMissionTemplate);

void ContinuousMissionTemplate::Describe(Fields& fields) {
  MissionTemplate::Describe(fields);
  fields("gemRewards", gemRewards);
  fields("coinRewards", coinRewards);
}

int ContinuousMissionTemplate::GetGemReward(int index) const { return gemRewards.at(ClampedIndex(gemRewards, index)); }

void ContinuousMissionTemplate::CheckSteps(size_t targetCount) const {
  if (coinRewards.empty() || gemRewards.empty()) throw std::runtime_error("a chain needs coinRewards and gemRewards");
  // Targets must cover each step, but `gemRewards` may be shorter: with gems {5, 10}, step 4 still
  // pays 10.
  if (targetCount < coinRewards.size()) throw std::runtime_error("a chain needs as many targets as coinRewards");
}

void IntListMissionTemplate::Describe(Fields& fields) {
  ContinuousMissionTemplate::Describe(fields);
  fields("targets", targets);
}

int IntListMissionTemplate::GetTargetValue(int index) const { return targets.at(ClampedIndex(targets, index)); }

void WeaponsMissionTemplate::Describe(Fields& fields) {
  ContinuousMissionTemplate::Describe(fields);
  fields("targets", targets);
}

WeaponType WeaponsMissionTemplate::GetWeapon(int index) const { return targets.at(ClampedIndex(targets, index)); }

}  // namespace sv
