/*
 * Checks the questions asked of a level set: how levels branch and merge, where drop-offs and
 * rewards lie, and what a checkpoint pays. Most tests build a fresh branching set or copy one
 * level out of it, so they can change fields freely. Launching the game matters to the reward
 * tests, because it turns the battle pass on. The last test reads the real campaign instead and
 * guards rules that other code depends on.
 */
#include "liveops/pass/battle_pass_controller.h"
#include "run/branching_levels.h"
#include "run/levels/level_goal.h"
#include "support/game_test.h"

namespace sv {
namespace {

using Numbers = std::vector<int>;
using LevelSetTest = GameTest;

// Reduces nodes to their numbers for comparison, keeping order and repeats.
Numbers NumbersOf(const std::vector<LevelNode>& nodes) {
  Numbers numbers;
  for (const LevelNode& node : nodes) numbers.push_back(node.levelNumber);
  return numbers;
}

TEST_F(LevelSetTest, AreasEndAtBranchesAndBeginAtMerges) {
  const auto set = BranchingLevels();
  set->InitializeBranches();
  // The graph forks after 3 into 4 and 5, and both lead to 6, so 6 has two predecessors.
  EXPECT_EQ(set->GetNode(6).previous, (Numbers{4, 5}));
  EXPECT_EQ(NumbersOf(set->GetBranchLevels()), Numbers{3});
  EXPECT_EQ(NumbersOf(set->GetMergeLevels()), Numbers{6});
  const std::pair<int, Numbers> areas[] = {{1, {1, 2, 3}}, {2, {1, 2, 3}}, {4, {4}}, {6, {6, 7}}, {7, {6, 7}}};
  for (const auto& [level, area] : areas) EXPECT_EQ(set->GetLevelsInArea(level), area) << level;
  EXPECT_FALSE(set->IsSameArea(3, 4));

  // Forces a branch at level 1, which then ends its own area: the area of 2 shrinks from 1, 2, 3
  // to 2, 3.
  set->nodes[0].forceBranch = true;
  EXPECT_EQ(set->GetLevelsInArea(2), (Numbers{2, 3}));
}

TEST_F(LevelSetTest, WalksListALevelOnceForEachPath) {
  const auto set = BranchingLevels();
  // There are two ways to 6, through 4 and through 5, so the shared 1, 2, 3 appear twice, while
  // the target itself is added once.
  EXPECT_EQ(NumbersOf(set->GetAllLevelsTo(6)), (Numbers{1, 2, 3, 4, 1, 2, 3, 5, 6}));
  EXPECT_EQ(NumbersOf(set->GetBranchMergeLevelsAfter(1)), (Numbers{3, 6, 6}));
  // Two levels share a branch when one can be reached from the other, in either argument order. 4
  // and 5 are alternatives, so they do not.
  const std::tuple<int, int, bool> branches[] = {{4, 5, false}, {6, 4, true}, {2, 7, true}, {3, 3, true}};
  for (const auto& [a, b, isSame] : branches) EXPECT_EQ(set->IsSameBranch(a, b), isSame) << a << ", " << b;
  EXPECT_FALSE(set->IsLevelBefore(0, 1));
}

TEST_F(LevelSetTest, FindsDropOffsAndFirstRewards) {
  LaunchGame();
  const auto set = BranchingLevels();
  // The indices are zero-based, so the drop-offs are levels 2 and 5.
  set->levels[1].isCargoDropoff = set->levels[4].isCargoDropoff = true;
  // Level, the drop-offs at or before it and after it, the levels to go, and its place among the drop-offs.
  const std::array<int, 5> cases[] = {{1, -1, 2, 1, -1}, {2, 2, 5, 3, 0}, {5, 5, -1, -1, 1}, {9, 5, -1, -1, 2}};
  for (const auto& expected : cases) {
    const int n = expected[0];
    EXPECT_EQ((std::array{n, set->GetPrevCargoLevel(n), set->GetNextCargoLevel(n), set->GetNumToNextCargoLevel(n),
                          set->GetCargoLevelIndex(n)}),
              expected);
  }

  set->levels[0].mainRewards[0].weaponRewards = {{3, 1}};
  set->levels[0].mainRewards[1].weaponRewards = {{7, 1}};
  set->levels[1].mainRewards[0].weaponRewards = {{3, 11}};
  set->levels[4].mainRewards[1].machineRewards = {{"Tank", 1}};
  // Weapon 3 is granted on two levels, and neither grant is listed as new. The lookup below must
  // find the earlier one, on level 1.
  EXPECT_EQ(set->GetNewWeaponLevels(), (std::vector<SimpleLevelSet::NewWeaponLevel>{{1, 7}}));
  EXPECT_EQ(set->FindWeaponRewardInstance(3)->starRating(), 1);
  EXPECT_FALSE(set->FindWeaponRewardInstance(4));
  EXPECT_EQ(set->GetMachineUnlockLevel("Tank"), 5);
  EXPECT_EQ(set->GetMachineUnlockLevel("Sled"), -1);
}

TEST_F(LevelSetTest, RewardsGrowPastTheLastRowOnlyByAWholeRule) {
  // Past the last row the reward is (last + inc * n) * mult^n, with n counted from that row. Index
  // 2 is n = 1: (1000 + 100) * 1.1 = 1210. Index 3 is n = 2: 1200 * 1.21 = 1452. A huge index
  // stops at the largest int instead of overflowing. If either number is missing or unreadable the
  // last reward is repeated.
  const std::tuple<const char*, int, int> cases[] = {
      {R"({"coinReward": {"inc": 100, "mult": 1.1}})", 2, 1210},
      {R"({"coinReward": {"inc": 100, "mult": 1.1}})", 3, 1452},
      {R"({"coinReward": {"inc": 100, "mult": 1.1}})", 5000, std::numeric_limits<int>::max()},
      {R"({"coinReward": {"inc": 100, "mult": 0}})", 2, 0},
      {R"({"coinReward": {"inc": 100}})", 2, 1000},
      {R"({"coinReward": {"inc": [], "mult": 2}})", 2, 1000},
      {"{broken", 2, 1000},
      {"", -1, 1000},
  };
  for (const auto& [customData, index, coins] : cases) {
    GameLevel level = BranchingLevels()->GetLevel(1);
    level.customData = customData;
    EXPECT_EQ(level.GetCheckpointReward(index).coinReward, coins) << customData;
    EXPECT_EQ(level.GetCheckpointReward(index).hasReward, coins > 0) << customData;
  }
}

// `false` does not force the main list: while the pass is on, a level with pass rewards pays those, and every
// caller (the hub's dots, the results' chests, the checkpoint payout) shows what the run pays.
TEST_F(LevelSetTest, ThePassRewardsStandInForTheMainOnesWhileThePassIsOn) {
  GameLevel level = BranchingLevels()->GetLevel(1);
  level.SetRewards({CheckpointReward::OfCoins(10), CheckpointReward::OfCoins(20)}, false);
  level.SetRewards({CheckpointReward::OfCoins(70)}, true);
  GameLevel withoutPass = level;
  withoutPass.SetRewards({}, true);

  // The order matters: before the launch the pass is off, so the flag alone decides between 20 and
  // 70.
  ASSERT_FALSE(BattlePassController::IsBattlePassActive());
  EXPECT_EQ(level.GetCheckpointReward(1, false).coinReward, 20);
  EXPECT_EQ(level.GetCheckpointReward(0, true).coinReward, 70);
  LaunchGame();
  ASSERT_TRUE(BattlePassController::IsBattlePassActive());
  EXPECT_EQ(level.GetCheckpointReward(0, false).coinReward, 70);
  EXPECT_EQ(level.GetRewards(false).size(), 1u);
  EXPECT_EQ(withoutPass.GetCheckpointReward(1, false).coinReward, 20);
  // Asking for pass rewards on a level that has none falls back to the main ones.
  EXPECT_EQ(withoutPass.GetCheckpointReward(1, true).coinReward, 20);
}

TEST_F(LevelSetTest, ProgressBecomesMetresEvenWithFewerRewardsThanRows) {
  GameLevel level = BranchingLevels()->GetLevel(1);
  // Progress counts checkpoints, with the fraction measuring the way to the next, and a negative
  // value means no distance.
  const std::pair<float, float> cases[] = {{-1, 0}, {0.5f, 20}, {1.5f, 69}, {2, 100}};
  for (const auto& [progress, metres] : cases) EXPECT_EQ(level.ComputeDistanceFromProgress(progress), metres);
  EXPECT_EQ(level.ComputeDistanceFromNormalizedProgress(0.25f), 25);

  // Five rows now outnumber the rewards, so 3.5 points past the reward list. The result must still
  // stop short of the finish at 100.
  level.spawns.resize(5);
  EXPECT_EQ(level.ComputeDistanceFromProgress(3.5f), 99);
}

TEST_F(LevelSetTest, GoalsCountTheirOwnThing) {
  using namespace LevelGoalExtensions;
  const GoalCounts counts{.killedZombies = 30, .killGoal = 20, .coinsCollected = 1, .coinGoal = 4, .numCargoPickup = 3};
  // Shares are not capped at 1: 30 kills of 20 give 1.5. Cargo with no goal set gives 0 despite
  // three pickups, whereas property damage with no goal gives 1 and logs it.
  const std::pair<LevelGoal, float> cases[] = {{LevelGoal::ZombieHunter, 1.5f},
                                               {LevelGoal::CoinCollector, 0.25f},
                                               {LevelGoal::CollectCargo, 0},
                                               {LevelGoal::PropertyDamage, 1},
                                               {LevelGoal::Boss, 0}};
  for (const auto& [goal, share] : cases) EXPECT_EQ(GetProgress(goal, counts), share) << GetTitle(goal);
  EXPECT_TRUE(Logged("[LevelGoal] DamageGoal is 0."));
  // A value outside the enum still gets a title.
  EXPECT_EQ(GetTitle(static_cast<LevelGoal>(-3)), "Sprint");
}

TEST_F(LevelSetTest, TheCampaignKeepsTheRulesThatTheGameLeansOn) {
  const auto& set = Content::Get<SimpleLevelSet>("LevelSets/MainLevelSet");
  for (int level : {1, 3, 5}) EXPECT_GE(set.GetLevel(level).totalProgress(), 9) << "its weapon slot is out of reach";
  // The last level must carry these rules, since rewards and scales beyond the table grow from
  // them.
  for (const char* rule : {"coinReward", "difficulty", "coinMultiplier"}) {
    EXPECT_TRUE(set.levels.back().FindGrowthRule(rule)) << rule;
  }
  for (int number = 1; number <= set.GetLevelCount(); ++number) {
    for (const CheckpointReward& reward : set.GetLevel(number).mainRewards) {
      // Integer division ties ratings to levels: 0 to 9 belong to level 1, 10 to 19 to level 2.
      for (const WeaponReward& weapon : reward.weaponRewards) EXPECT_EQ(weapon.starRating() / 10 + 1, number);
    }
  }
}

}  // namespace
}  // namespace sv
