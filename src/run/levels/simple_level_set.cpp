/*
 * Holds the campaign's levels beside their map nodes, checks that the two fit, and searches them
 * for cargo levels and rewards. `OnLoaded` turns the plans into levels before it checks anything,
 * and the queries build on what it has checked. `LoadDataFromCSV` can later replace the levels
 * with those of a sheet. Level n is at index n - 1, and searches by level number return -1 when
 * they find nothing.
 */
#include "run/levels/simple_level_set.h"

#include "core/helpers/lists.h"
#include "engine/prelude.h"
#include "run/levels/level_sheet_reader.h"

namespace sv {

SV_ASSET(SimpleLevelSet);

// `levelSet` is both the reader's built-in reference and the target. Its levels are replaced only
// once the whole sheet has been read, so after a false result they are as before.
bool SimpleLevelSet::LoadDataFromCSV(const std::optional<std::string>& rawData, SimpleLevelSet& levelSet,
                                     bool checkPrefab) {
  if (!rawData) {
    Log::Info("[SimpleLevelSet] RawData is null");
    return false;
  }
  try {
    levelSet.levels = LevelSheetReader(*rawData, levelSet, checkPrefab).ReadLevels();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Failed to parse Levels csv: {}", error.what());
    return false;
  }
}

void SimpleLevelSet::Describe(Fields& fields) {
  fields("loopLevels", loopLevels);
  fields("levels", levels);
  fields("plans", _plans);
  fields("nodes", nodes);
  fields("parseBattlePassRewards", parseBattlePassRewards);
}

void SimpleLevelSet::OnLoaded() {
  // Taking the plans out of the member means that each is built only once. Their levels follow
  // those listed directly, and the nodes have to count both.
  for (const LevelPlan& plan : std::exchange(_plans, {})) levels.push_back(plan.Build());
  if (levels.empty() || nodes.size() != levels.size()) throw std::runtime_error("a set needs levels, each with a node");
  for (int number = 1; number <= GetLevelCount(); ++number) {
    const auto require = [number](bool isSound, std::string_view complaint) {
      if (!isSound) throw std::runtime_error(fmt::format("level {} {}", number, complaint));
    };
    require(!GetLevel(number).spawns.empty(), "has no rows");
    require(!GetLevel(number).mainRewards.empty(), "has no main rewards");
    // Nodes are looked up by position, so a node out of order would answer for another level.
    require(GetNode(number).levelNumber == number, "has the node of another level");
    for (int next : GetNode(number).next) require(HasLevel(next), "leads out of the set");
  }
}

int SimpleLevelSet::GetCargoDropoffCount() const { return std::ranges::count_if(levels, &GameLevel::isCargoDropoff); }

// The level itself counts. With cargo levels 3 and 7, both 3 and 5 give 3, and 2 gives -1. Numbers
// past the end start at the last level.
int SimpleLevelSet::GetPrevCargoLevel(int levelNumber) const {
  for (int number = std::min(levelNumber, GetLevelCount()); number >= 1; --number) {
    if (GetLevel(number).isCargoDropoff) return number;
  }
  return -1;
}

int SimpleLevelSet::GetNextCargoLevel(int levelNumber) const {
  // Index `levelNumber` is the level after the given one, so that one is excluded: with cargo
  // levels 3 and 7, 3 gives 7.
  for (int index = std::max(levelNumber, 0); index < GetLevelCount(); ++index) {
    if (levels[index].isCargoDropoff) return index + 1;
  }
  return -1;
}

int SimpleLevelSet::GetNumToNextCargoLevel(int levelNumber) const {
  const int next = GetNextCargoLevel(levelNumber);
  return next < 0 ? -1 : next - levelNumber;
}

// The place among the cargo levels, from 0: with 3 and 7, level 7 gives 1. A number outside the
// set gives the total, 2, and a level without cargo gives -1.
int SimpleLevelSet::GetCargoLevelIndex(int cargoLevelNumber) const {
  if (!HasLevel(cargoLevelNumber)) return GetCargoDropoffCount();
  if (!GetLevel(cargoLevelNumber).isCargoDropoff) return -1;
  return std::ranges::count_if(std::span(levels).first(cargoLevelNumber - 1), &GameLevel::isCargoDropoff);
}

int SimpleLevelSet::GetMachineUnlockLevel(std::string_view machine) const {
  for (int number = 1; number <= GetLevelCount(); ++number) {
    for (const CheckpointReward& reward : GetLevel(number).GetRewards()) {
      if (std::ranges::count(reward.machineRewards, machine, &MachineReward::id) > 0) return number;
    }
  }
  return -1;
}

// Lists the levels that give a weapon not given before, with one weapon for each. If level 1 gives
// weapon 4 and level 2 gives 4 and 9, the result is {1, 4}, {2, 9}. Of several new ones in a
// level, the last is named.
std::vector<SimpleLevelSet::NewWeaponLevel> SimpleLevelSet::GetNewWeaponLevels() const {
  std::vector<NewWeaponLevel> found;
  std::vector<int> seen;
  for (int number = 1; number <= GetLevelCount(); ++number) {
    const size_t seenBefore = seen.size();
    for (const CheckpointReward& reward : GetLevel(number).GetRewards()) {
      for (const WeaponReward& weapon : reward.weaponRewards) {
        if (!Holds(seen, weapon.weaponIndex)) seen.push_back(weapon.weaponIndex);
      }
    }
    if (seen.size() > seenBefore) found.push_back({number, seen.back()});
  }
  return found;
}

// Takes the first match in level order that also has its weapon variable. Others are passed over,
// and null means that none is left.
const WeaponReward* SimpleLevelSet::FindWeaponRewardInstance(int weapon) const {
  for (const GameLevel& level : levels) {
    for (const CheckpointReward& reward : level.GetRewards()) {
      for (const WeaponReward& candidate : reward.weaponRewards) {
        if (candidate.weaponIndex == weapon && candidate.GetWeaponVariable()) return &candidate;
      }
    }
  }
  return nullptr;
}

}  // namespace sv
