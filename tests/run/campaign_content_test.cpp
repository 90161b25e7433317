// The authored campaign keeps to the rules that the game's records and offers lean on.

#include <set>

#include "core/tunables/variables.h"
#include "economy/cosmetics/cosmetic_list.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/base/enum_names.h"
#include "engine/content/content.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/model/machine_variable.h"
#include "liveops/daily/daily_rewards_list.h"
#include "liveops/missions/continuous_mission_template.h"
#include "liveops/missions/mission_tracker.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "support/game_test.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using Numbers = std::vector<int>;
using CampaignContentTest = GameTest;

// The set belongs to the running level controller, so a test must call `LaunchGame` before it asks
// for the campaign.
const SimpleLevelSet& Campaign() { return LevelController::instance()->mainLevelSet(); }

/// The ids of the cosmetics that some checkpoint gives.
std::set<std::string> CheckpointCosmetics() {
  std::set<std::string> ids;
  for (const GameLevel& level : Campaign().levels) {
    for (const CheckpointReward& reward : level.mainRewards) {
      for (const auto& gift : reward.cosmeticRewards) ids.insert(gift.id);
    }
  }
  return ids;
}

TEST_F(CampaignContentTest, TheLevelsAreAChainOfElevenThatPaysOneThingAtATime) {
  LaunchGame();
  const SimpleLevelSet& set = Campaign();
  ASSERT_EQ(set.GetLevelCount(), 11);
  EXPECT_FALSE(set.loopLevels);
  EXPECT_TRUE(set.parseBattlePassRewards);
  // The drop-off levels are gathered over the whole loop and compared as one list, so a missing
  // one fails as surely as an extra one.
  Numbers dropOffs;
  for (int number = 1; number <= 11; ++number) {
    SCOPED_TRACE(number);
    const GameLevel& level = set.GetLevel(number);
    // Each level leads to the next number alone, and level 11 leads nowhere: 10 gives {11}, 11
    // gives an empty list.
    EXPECT_EQ(set.GetNode(number).next, number < 11 ? Numbers{number + 1} : Numbers{});
    EXPECT_GE(level.spawns.size(), 5u);
    // Rewards and rows are matched by index, so a level with six rows needs six rewards.
    EXPECT_EQ(level.mainRewards.size(), level.spawns.size());
    EXPECT_FALSE(level.isSlotUnlock);
    EXPECT_TRUE(level.battlePassRewards.empty());
    if (level.isCargoDropoff) dropOffs.push_back(number);
    for (const LevelSpawn& row : level.spawns) {
      EXPECT_EQ(row.numCheckPoints, 1);
      EXPECT_GT(row.difficultyRating, 0);
      EXPECT_GT(row.coinMultiplier, 0);
    }
    // Starting from 0 makes the first distance positive, and the strict comparison rejects two
    // checkpoints at one place: 80 followed by 80 fails.
    float lastDistance = 0;
    for (const CheckpointReward& reward : level.mainRewards) {
      EXPECT_TRUE(reward.hasReward && (reward.coinReward > 0 || reward.gemReward > 0));
      EXPECT_GT(reward.distance, lastDistance);
      lastDistance = reward.distance;
      EXPECT_TRUE(reward.machineRewards.empty() && reward.unlockRewards.empty());
      EXPECT_EQ(reward.shardReward + reward.energyReward, 0);
    }
  }
  EXPECT_EQ(dropOffs, (Numbers{2, 5, 8}));

  const auto& events = Content::Get<SimpleLevelSet>("LevelSets/EventLevelSet");
  ASSERT_EQ(events.GetLevelCount(), 1);
  for (const char* rule : {"coinReward", "difficulty", "coinMultiplier"})
    EXPECT_TRUE(events.GetLevel(1).FindGrowthRule(rule));
  // Its chests pay in the run's results: every checkpoint has one, within the rows and past them.
  const GameLevel& event = events.GetLevel(1);
  ASSERT_FALSE(event.mainRewards.empty());
  // The loop runs three indices past the end. For a length of 5 it asks for 0 to 7, and the last
  // three must still answer with a reward.
  for (int index = 0; index < event.GetRewardsLength() + 3; ++index) {
    EXPECT_TRUE(event.GetCheckpointReward(index).hasReward) << index;
  }
}

TEST_F(CampaignContentTest, MachinesStatsAndEnergyStartWhereTheRecordsExpect) {
  LaunchGame();
  // Ad slots expected for each machine id. The size check together with the lookup below means
  // that a new machine has to be entered here before the test passes again.
  const std::map<std::string, int> locks = {
      {"Machine-4slot-Standard", 2}, {"Machine-5slot-Standard", 3}, {"Machine-4slot-Event", 0}};
  const auto machines = WeaponController::LoadAllMachineVariableTemplates();
  ASSERT_EQ(machines.size(), locks.size());
  for (const auto& machine : machines) {
    SCOPED_TRACE(machine->id());
    // This has to be fatal, because `locks.at` further down throws for an id that the map lacks.
    ASSERT_TRUE(locks.contains(machine->id()));
    EXPECT_EQ(machine->numAdSlots, locks.at(machine->id()));
    EXPECT_FALSE(machine->isUnlockable);
    EXPECT_TRUE(machine->chassis);
    ASSERT_GE(machine->maxLevel(), 3);
    // Prices are checked from level 2 on, the first level that is reached by an upgrade. A price
    // of 0 would give that step away.
    for (int level = 2; level <= machine->maxLevel(); ++level) EXPECT_GT(machine->GetUpgradeLevel(level).price, 0);
  }

  ASSERT_EQ(WeaponController::machineStats().size(), 6u);
  for (const auto& stat : WeaponController::machineStats()) {
    SCOPED_TRACE(stat->assetName());
    EXPECT_TRUE(stat->icon);
    EXPECT_GE(stat->rowCount(), 10);
    // All rows of a stat must carry the level of its first row. With no rows the lambda never
    // runs, so `upgrades[0]` is not read then.
    EXPECT_TRUE(
        std::ranges::all_of(stat->upgrades, [&](const auto& row) { return row.level == stat->upgrades[0].level; }));
  }

  const int initEnergy = IntVariable::ValueAt("Variables/Energy/InitEnergy", 0);
  EXPECT_EQ(initEnergy, IntVariable::ValueAt("Variables/Energy/InitMaxEnergy", 0));
  // The lower bound matters beside the equality above: two zeros would be equal and still leave a
  // new player unable to pay the cost of 1.
  EXPECT_TRUE(initEnergy >= 1 && initEnergy <= 30);
  EXPECT_EQ(IntVariable::ValueAt("Variables/Energy/PlayLevelEnergyCost", 0), 1);
}

TEST_F(CampaignContentTest, NoOfferCanBecomeFreeAndTheCargoIsNeverUpgraded) {
  LaunchGame();
  const WeaponController& controller = *WeaponController::instance();
  EXPECT_TRUE(std::ranges::find(controller.upgradeExceptions, WeaponType::Cargo) != controller.upgradeExceptions.end());
  size_t longestLevel = 0;
  for (const GameLevel& level : Campaign().levels) longestLevel = std::max(longestLevel, level.spawns.size());
  // The gem cost must exceed the row count of the longest level, not just match it: with 12 rows
  // at most, 13 is the lowest cost that passes. The cast keeps the comparison between signed
  // numbers.
  EXPECT_GT(controller.unlockNextTierGemCost->Value(), static_cast<int>(longestLevel));
  // `FindWeaponRewardInstance` gives null when no reward of the campaign holds the weapon, which
  // is what these two need.
  for (const auto weapon : {WeaponType::Cargo, WeaponType::CarpetBomb}) {
    EXPECT_EQ(Campaign().FindWeaponRewardInstance(static_cast<int>(weapon)), nullptr) << WeaponTypeName(weapon);
  }
}

/// Beyond the defaults, a cosmetic comes from a checkpoint or a daily reward (at most three of those), or it is the
/// garage's ad offer: one pilot and one trail that no reward gives.
TEST_F(CampaignContentTest, EveryPilotDressesAlikeAndFewCosmeticsComeFromElsewhere) {
  LaunchGame();
  const CosmeticLoader& loader = *CosmeticLoader::instance();
  const std::set<std::string> fromCheckpoints = CheckpointCosmetics();
  std::set<std::string> fromDailyRewards;
  const DailyRewardsList& daily = *RewardsController::instance()->dailyRewards();
  for (const auto* days : {&daily.oneTimeRewards, &daily.repeatingRewards}) {
    for (const DailyReward& day : *days) {
      // A day without a cosmetic has an empty id. Letting it in would use up one of the three
      // places that the limit below allows.
      if (!day.cosmetic.id.empty()) fromDailyRewards.insert(day.cosmetic.id);
    }
  }
  EXPECT_LE(fromDailyRewards.size(), 3u) << "the daily rewards give at most three";
  const auto rewarded = [&](const std::string& id) {
    return fromCheckpoints.contains(id) || fromDailyRewards.contains(id);
  };
  // These count the cosmetics that are neither default nor given by a checkpoint or a daily
  // reward. Both must end at exactly 1: at 0 the ad offer has nothing of its own, at 2 some
  // cosmetic can't be had.
  int adPilots = 0, adTrails = 0;

  const auto& pilots = loader.pilots->items;
  EXPECT_GE(pilots.size(), 6u);
  EXPECT_EQ(std::ranges::count_if(pilots, [](const auto& pilot) { return pilot.isDefault; }), 1);
  EXPECT_TRUE(std::ranges::any_of(pilots, [](const auto& pilot) { return pilot.id == "golden"; }));
  for (const PilotSkin& pilot : pilots) {
    // A pilot in the default suit is measured by the default list itself and so passes. Any other
    // needs a suit of its own with the same number of parts.
    const size_t parts = pilot.isDefaultSuit ? loader.pilots->defaultSuitAssetPaths.size() : pilot.suit.size();
    EXPECT_EQ(parts, loader.pilots->defaultSuitAssetPaths.size()) << pilot.id;
    if (!pilot.isDefault && !rewarded(pilot.id)) ++adPilots;
  }

  const auto& trails = loader.particles->items;
  EXPECT_EQ(trails.size(), 7u) << "five trails, the ad offer's and none";
  for (const ParticleSkin& trail : trails) {
    // The id "default", the default flag and the missing trail path go together: a trail has all
    // three or none of them.
    EXPECT_EQ(trail.isDefault, trail.id == "default") << trail.id;
    EXPECT_EQ(trail.trailPath.empty(), trail.isDefault) << trail.id;
    if (!trail.isDefault && !rewarded(trail.id)) ++adTrails;
  }
  EXPECT_EQ(adPilots, 1) << "the garage's ad pilot";
  EXPECT_EQ(adTrails, 1) << "the garage's ad trail";
}

TEST_F(CampaignContentTest, MissionsAreOfKindsThatSomethingAdvancesAndChainsCanBeFinished) {
  LaunchGame({{"UNLOCKED_LEVELS", "[3]"}});
  const MissionTracker& tracker = *MissionTracker::instance();
  // These kinds may be offered neither as a daily mission nor as a chain. Those in `notDaily` are
  // barred from the dailies alone and may still form a chain.
  const std::set<MissionType> neverAdvanced = {MissionType::ChallengeLevel, MissionType::HiddenChests,
                                               MissionType::KillDropBomb, MissionType::WatchAds};
  const std::set<MissionType> notDaily = {MissionType::BeatLevel, MissionType::CompleteRace,
                                          MissionType::UnlockWeapons};
  int dailies = 0, chains = 0;
  for (const Enumerator& enumerator : Enumerators<MissionType>()) {
    const auto type = static_cast<MissionType>(enumerator.value);
    SCOPED_TRACE(enumerator.name);
    const bool isDaily = tracker.IsValidMission(type, true), isChain = tracker.IsValidMission(type, false);
    // Adding a bool counts 1 for each valid kind, for the minimum numbers checked after the loop.
    dailies += isDaily;
    chains += isChain;
    if (neverAdvanced.contains(type)) EXPECT_FALSE(isDaily || isChain);
    if (notDaily.contains(type)) EXPECT_FALSE(isDaily);
    // The cast gives null both for a kind without a chain template and for one whose targets
    // aren't integers. Such kinds have been counted by now and only skip the target checks; the
    // weapons chain is looked at after the loop.
    const auto chain = std::dynamic_pointer_cast<IntListMissionTemplate>(tracker.GetTemplate(type, false));
    if (!chain) continue;
    EXPECT_EQ(chain->targets.size(), chain->coinRewards.size());
    // With `less_equal` as its order, `is_sorted` also refuses equal neighbours: 5, 10, 20 passes,
    // while 5, 10, 10 fails, since its last step would ask for nothing new.
    EXPECT_TRUE(std::ranges::is_sorted(chain->targets, std::less_equal<>()));
    // The targets rise, so the last is the largest, and checking it covers the rest. A target of
    // 12 in a campaign of 11 levels could not be reached.
    if (type == MissionType::BeatLevel) EXPECT_LE(chain->targets.back(), Campaign().GetLevelCount());
  }
  EXPECT_GE(dailies, 6);
  EXPECT_GE(chains, 5);
  for (const auto type : {MissionType::Jump, MissionType::KillZombie, MissionType::UnlockWeapons}) {
    EXPECT_TRUE(tracker.IsValidMission(type, false)) << EnumName(type);
  }

  const auto weapons =
      std::dynamic_pointer_cast<WeaponsMissionTemplate>(tracker.GetTemplate(MissionType::UnlockWeapons, false));
  ASSERT_TRUE(weapons);
  EXPECT_EQ(weapons->targets.size(), weapons->coinRewards.size());
  // Every weapon the chain asks for must be a reward somewhere in the campaign, or the chain would
  // stop at that step.
  for (const WeaponType weapon : weapons->targets) {
    EXPECT_TRUE(Campaign().FindWeaponRewardInstance(static_cast<int>(weapon)))
        << WeaponTypeName(weapon) << " is out of reach";
  }
}

}  // namespace
}  // namespace sv
