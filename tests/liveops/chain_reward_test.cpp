/*
 * Drives the five-step reward chain through its popup and checks balances, saved keys, the lock
 * and the list of obtained items. A claim leaves its state in Prefs, where the popup and the next
 * launch find it, so several tests write those keys directly to start from a chosen point. Steps
 * are read or claimed only after LaunchGame and then Show. Two tests at the end go past the
 * authored chain: one gives a step other kinds of reward, the other fills a rewards list by hand.
 */
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "economy/rewards/items_obtained_popup.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "gamedata/backend/time_controller.h"
#include "garage/model/inventory.h"
#include "liveops/chain/chain_popup_button.h"
#include "liveops/chain/chain_reward_display.h"
#include "liveops/chain/chain_reward_popup.h"
#include "liveops/chain/chain_rewards_list.h"
#include "liveops/pass/battle_pass_controller.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "services/ads/ad_counter_listener.h"
#include "support/game_test.h"
#include "ui/localization/localization_variable.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_type.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using Popup = ChainRewardPopup;

class ChainRewardTest : public GameTest {
 protected:
  static Popup& popup() { return *PopupController::instance()->chainRewardPopup(); }
  static ChainRewardDisplay& step(int index) { return *popup().displays().at(index); }
  static int Gems() { return CoinsController::instance()->gems().Get(); }
  static int Coins() { return CoinsController::instance()->coins().Get(); }
  static int Now() { return TimeController::GetAnyEpochTime(); }
  // Derives the length of the lock as next claim time minus last claim time, so the tests hold no
  // copy of the number. Call it before changing the stored claim time, as both values must belong
  // to the same claim.
  static int ResetDuration() {
    return popup().nextClaimTime() - Prefs::GetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY);
  }
  static bool IsLocked() { return popup().node().Find("Panel/Content/Lock")->activeSelf(); }
  static std::string ProgressText() {
    return popup().node().Find("Panel/Content/Progress/Label")->RequireComponent<Label>().text();
  }

  void Show() {
    popup().Show();
    RunSeconds(0.5);
  }

  /// Claims the step and closes the list of what it paid.
  void Claim(int index) {
    step(index).TryClaim();
    // The list of obtained items opens only after the step's pop, so the wait runs 0.05 seconds
    // past it.
    RunSeconds(ChainRewardDisplay::POP_SECONDS + 0.05);
    ItemsObtainedPopup& obtained = *PopupController::instance()->itemsObtainedPopup();
    // A fatal assertion in a helper leaves only the helper, so after a failure here the calling
    // test still goes on.
    ASSERT_TRUE(obtained.isOpen());
    obtained.Hide();
    RunSeconds(1);
  }
};

TEST_F(ChainRewardTest, TheStepsBeforeTheClaimIndexAreClaimedAndOnlyTheNextCanBe) {
  LaunchGame({{"CHAIN_REWARD_CLAIM_INDEX", 2}});
  Show();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(step(i).isClaimed(), i < 2) << i;
    EXPECT_EQ(step(i).isClaimable(), i == 2) << i;
  }
  // Two claimed steps of five fill 2 / 5 = 0.4 of the bar, which the label writes as 40%.
  EXPECT_FLOAT_EQ(popup().node().Find("Panel/Content/Progress/Fill")->RequireComponent<Image>().fillAmount(), 0.4f);
  EXPECT_EQ(ProgressText(), "40%");

  // Neither a claimed step nor a later one pays.
  const int before = Gems();
  for (int i : {0, 1, 3, 4}) step(i).TryClaim();
  // A claim opens its list with a delay, so without this second the checks below could pass before
  // a wrong claim had shown itself.
  RunSeconds(1);
  EXPECT_EQ(Gems(), before);
  EXPECT_EQ(Prefs::GetInt(Popup::CHAIN_REWARD_CLAIM_INDEX_KEY), 2);
  EXPECT_FALSE(PopupController::instance()->itemsObtainedPopup()->isOpen());
}

TEST_F(ChainRewardTest, TheStepsPayInOrderAndTheFifthLocksTheChainAcrossARelaunch) {
  LaunchGame();
  // Pins the case in which all five steps pay gems. Without the pass a step can pay coins instead,
  // which a later test covers.
  ASSERT_TRUE(BattlePassController::IsBattlePassActive());
  Show();
  int expected = Gems();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(step(i).isClaimable());
    const int gems = step(i).gems();
    EXPECT_GT(gems, 0);
    Claim(i);
    // A second tap on the same step pays nothing.
    step(i).TryClaim();
    expected += gems;
    EXPECT_EQ(Gems(), expected);
  }
  // After the fifth claim the popup closes without a call to Hide. The claim index is back at 0,
  // the completion count is 1 and the start time is gone, so the stored claim time is what holds
  // the lock from here on.
  RunSeconds(2);
  EXPECT_FALSE(popup().isOpen());
  EXPECT_EQ(Prefs::GetInt(Popup::CHAIN_REWARD_CLAIM_INDEX_KEY), 0);
  EXPECT_EQ(Prefs::GetInt(Popup::CHAIN_REWARD_TIMES_COMPLETED_KEY), 1);
  EXPECT_FALSE(Prefs::HasKey(Popup::CHAIN_REWARD_TIME_START_KEY));
  const int completedAt = Prefs::GetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY);
  EXPECT_NEAR(completedAt, Now(), 3);

  // The relaunch shows that the lock and the gem balance come from saved data and not from objects
  // left in memory.
  RelaunchGame();
  Show();
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(popup().IsBlocked());
  EXPECT_FALSE(step(0).isClaimable());
  const std::string countdown = popup().node().Find("Panel/Content/Lock/Text")->RequireComponent<Label>().text();
  EXPECT_NE(countdown.find(':'), std::string::npos) << countdown;
  // Under the lock the first step is the next one, and still pays nothing.
  step(0).TryClaim();
  RunSeconds(1);
  EXPECT_EQ(Gems(), expected);

  // The countdown runs out with the lock, and the chain starts again; gems past the first chain count as ads.
  Prefs::SetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY, Now() - ResetDuration() + 2);
  // The stored time now puts the end of the lock 2 seconds ahead. Hiding takes 1 second and Show
  // 0.5, so about half a second is left when the lock is checked, and the 3 seconds after that run
  // past its end with the popup open.
  popup().Hide();
  RunSeconds(1);
  Show();
  EXPECT_TRUE(IsLocked());
  RunSeconds(3);
  EXPECT_FALSE(IsLocked());
  ASSERT_TRUE(step(0).isClaimable());
  EXPECT_TRUE(step(0).isProgressAdIfFree());
  const int ads = Prefs::GetInt(AdCounterListener::AD_COUNT_KEY);
  Claim(0);
  EXPECT_EQ(Gems(), expected + step(0).gems());
  EXPECT_EQ(Prefs::GetInt(AdCounterListener::AD_COUNT_KEY), ads + 1);
}

// Sets the other side of the check that ends the relaunch test: with no chain completed a gem
// claim leaves the ad count alone, while after one completed chain the same step adds 1.
TEST_F(ChainRewardTest, TheFirstChainsGemsAreFreeOfAds) {
  LaunchGame();
  Show();
  const int ads = Prefs::GetInt(AdCounterListener::AD_COUNT_KEY);
  EXPECT_FALSE(step(0).isProgressAdIfFree());
  Claim(0);
  EXPECT_EQ(Prefs::GetInt(AdCounterListener::AD_COUNT_KEY), ads);
}

TEST_F(ChainRewardTest, WithoutTheSeasonPassACoinStepPaysItsCycleAmountTimesBothMultipliers) {
  LaunchGame({{"CHAIN_REWARD_TIMES_COMPLETED", 5}, {"UNLOCKED_LEVELS", "[1,2,3]"}, {"LEVEL_PROGRESS", "[9,6,2.5]"}});
  Destroy(Scenes::Find<BattlePassController>()->node());
  RunFrames();
  ASSERT_FALSE(BattlePassController::IsBattlePassActive());
  ChainRewardsList& list = *PopupController::GetPrefab<Popup>(PopupType::ChainReward)->list();
  const std::vector<int> saved = list.coinRewards[0];
  // The expected amount below is built on 200, so with five chains completed the step must pick
  // the second entry. Two different values make a wrong pick visible.
  list.coinRewards[0] = {100, 200};
  Show();
  // Show has already filled the steps, so the authored amounts can go back at once. The list
  // belongs to the prefab and would otherwise keep the test's values.
  list.coinRewards[0] = saved;

  const GameLevel& level = LevelController::instance()->GetLastUnlockedGameLevel();
  // The order of rounding matters: the product with the third spawn's multiplier is cut down
  // first, and the product with the first spawn's is then rounded. Multipliers of 1.013 and 1.5
  // would give 202.6, cut to 202, and then 303, where rounding only once would turn 303.9 into
  // 304.
  const int checkpointCoins = FloorToInt(level.spawns.at(2).coinMultiplier * 200);
  const int coins = RoundToInt(level.firstSpawn().coinMultiplier * checkpointCoins);
  EXPECT_EQ(step(0).coins(), coins);
  EXPECT_EQ(step(0).gems(), 0);
  EXPECT_TRUE(step(0).isProgressAdIfFree());
  // The other steps have no coins, and pay gems.
  EXPECT_GT(step(1).gems(), 0);

  const int before = Coins();
  Claim(0);
  EXPECT_EQ(Coins(), before + coins);
}

TEST_F(ChainRewardTest, FromTheTriggerStepOnAClaimAsksToSendNotifications) {
  LaunchGame();
  Show();
  const int trigger = IntVariable::ValueAt("Variables/Chain/ChainNotificationTrigger", 0);
  // The trigger counts steps from 1, while Claim takes an index from 0. With a trigger of 3,
  // claims 0 and 1 must stay silent and claim 2 must ask. A trigger of 1 would leave the silent
  // part with no claim to test.
  ASSERT_GT(trigger, 1);
  constexpr std::string_view REQUEST = "[NotificationController] Requesting Permissions";
  for (int i = 0; i < trigger - 1; ++i) Claim(i);
  EXPECT_FALSE(Logged(REQUEST));
  Claim(trigger - 1);
  EXPECT_TRUE(Logged(REQUEST));
}

TEST_F(ChainRewardTest, AChainFoundOpenIsReportedReadyOnceAndItsCompletionMakesTheReportDueAgain) {
  // Index 4 leaves only the fifth step to claim, so a single Claim completes the chain.
  LaunchGame({{"CHAIN_REWARD_CLAIM_INDEX", 4}});
  Prefs::SetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY, Now());
  Prefs::SetInt(Popup::CHAIN_REWARD_READY_KEY, 1);
  // Nothing is ready while the lock holds.
  popup().SendChainRewardsReadyAnalytics();
  EXPECT_EQ(Prefs::GetInt(Popup::CHAIN_REWARD_READY_KEY), 1);

  // A claim time of 0 puts the end of the lock far in the past. Deleting the start time as well
  // means that the value checked after Show must have been written anew.
  Prefs::SetInt(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY, 0);
  Prefs::DeleteKey(Popup::CHAIN_REWARD_TIME_START_KEY);
  popup().SendChainRewardsReadyAnalytics();
  // The default of 1 keeps a missing key from passing as the expected 0. The key holds 1 while a
  // report is due and 0 once it has been made.
  EXPECT_EQ(Prefs::GetInt(Popup::CHAIN_REWARD_READY_KEY, 1), 0);
  Show();
  EXPECT_NEAR(Prefs::GetInt(Popup::CHAIN_REWARD_TIME_START_KEY, -1), Now(), 3);

  Claim(4);
  EXPECT_EQ(Prefs::GetInt(Popup::CHAIN_REWARD_READY_KEY), 1);
  EXPECT_FALSE(Prefs::HasKey(Popup::CHAIN_REWARD_TIME_START_KEY));
}

/// Steps of other kinds, which the authored chain does not have.
TEST_F(ChainRewardTest, AStepPaysEveryKindItHoldsAndListsThemAll) {
  LaunchGame();
  Show();
  EnergyTracker& energy = *EnergyController::instance()->mainEnergyTracker();
  const int maxEnergy = energy.maxEnergy();
  const size_t weapons = Inventory::activeInventory().weapons().size();
  const ChainWeaponReward laser{.weaponType = WeaponType::Laser, .level = 4};
  step(0).SetReward(0, 0, 3, 0, 0, CosmeticReward(CosmeticType::Pilot, "astronaut"), laser, 0, true, false, true);
  EXPECT_TRUE(step(0).node().Find("Reward/Weapon")->activeSelf());
  EXPECT_TRUE(step(0).node().Find("Reward/Energy")->activeSelf());
  EXPECT_TRUE(step(0).node().Find("Reward/Cosmetic")->activeSelf());
  EXPECT_FALSE(step(0).node().Find("Reward/Gems")->activeSelf());
  // The analytics pair names a single reward even though this step holds three, and here the
  // weapon is the one reported.
  EXPECT_EQ(step(0).GetAnalyticsReward(), (std::pair<std::string, int>{"Laser", 1}));

  step(0).TryClaim();
  // No time runs between the claim and these checks, so TryClaim itself must pay everything. Only
  // the list of obtained items waits for the pop.
  EXPECT_EQ(energy.maxEnergy(), maxEnergy + 3);
  EXPECT_TRUE(CosmeticLoader::instance()->IsOwned(CosmeticType::Pilot, "astronaut"));
  // The count is asserted first because the next line takes the last weapon to be the new one.
  ASSERT_EQ(Inventory::activeInventory().weapons().size(), weapons + 1);
  EXPECT_EQ(Inventory::activeInventory().weapons().back()->level(), 4);
  RunSeconds(ChainRewardDisplay::POP_SECONDS + 0.05);
  ItemsObtainedPopup& obtained = *PopupController::instance()->itemsObtainedPopup();
  ASSERT_TRUE(obtained.isOpen());
  for (const char* card : {"Weapon", "Cosmetic", "MaxEnergy"}) {
    EXPECT_TRUE(obtained.node().Find(std::string("Panel/Content/Cards/") + card)->activeSelf()) << card;
  }
}

/// What the list holds for kinds of step that the chain does not pay now.
TEST_F(ChainRewardTest, TheListFindsUnownedCosmeticsAndTheLevelAtWhichTheLevelsGiveAWeapon) {
  LaunchGame();
  ChainRewardsList list;
  list.coinRewards[0] = {100};
  list.gemRewards = {1, 2, 3, 4, 5};
  EXPECT_TRUE(list.HasCoinsReward(0));
  EXPECT_FALSE(list.HasCoinsReward(1));
  EXPECT_TRUE(list.HasCoinsReward(7)) << "outside 1 to 4 it is step 1's";
  EXPECT_EQ(list.GetGemReward(4), 5);
  EXPECT_EQ(list.GetGemReward(5), 0);

  CosmeticLoader& cosmetics = *CosmeticLoader::instance();
  list.cosmeticRewards = {
      {CosmeticType::Pilot, "viking"}, {CosmeticType::Pilot, "default"}, {CosmeticType::Particles, "fire"}};
  ASSERT_FALSE(cosmetics.IsOwned(CosmeticType::Pilot, "viking"));
  ASSERT_FALSE(cosmetics.IsOwned(CosmeticType::Particles, "fire"));
  ASSERT_NE(list.GetCosmetic(1), nullptr);
  // The index counts unowned entries only: "viking" is 0, the owned "default" is skipped, and
  // "fire" becomes 1 although it is stored at position 2.
  EXPECT_EQ(list.GetCosmetic(0)->id, "viking");
  EXPECT_EQ(list.GetCosmetic(1)->id, "fire") << "the default pilot is owned";
  cosmetics.AddCosmetic(CosmeticType::Particles, "fire");
  // Most draws start past the one unowned entry, and go round to it.
  for (int draw = 0; draw < 10; ++draw) {
    const CosmeticReward* drawn = list.GetRandomUnownedCosmetic();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->id, "viking");
  }
  cosmetics.AddCosmetic(CosmeticType::Pilot, "viking");
  EXPECT_EQ(list.GetCosmetic(0), nullptr);
  EXPECT_EQ(list.GetRandomUnownedCosmetic(), nullptr);

  const SimpleLevelSet& levels = LevelController::instance()->mainLevelSet();
  const WeaponReward* given = nullptr;
  // Takes the first weapon that some level gives, so the test does not depend on which weapons the
  // levels hold.
  for (const auto& weapon : WeaponController::weapons()) {
    if (!given) given = levels.FindWeaponRewardInstance(static_cast<int>(weapon->weaponType));
  }
  ASSERT_NE(given, nullptr);
  const auto kind = static_cast<WeaponType>(given->weaponIndex);
  // With useRoadmapPowerLevel set, the level comes from the reward found in the level set and the
  // 77 is ignored. Without the flag the 77 stands.
  EXPECT_EQ((ChainWeaponReward{.weaponType = kind, .useRoadmapPowerLevel = true, .level = 77}.GetRoadmapLevel()),
            given->starRating());
  EXPECT_EQ((ChainWeaponReward{.weaponType = kind, .level = 77}.GetRoadmapLevel()), 77);
  // No level gives this weapon, so there is no star rating to take and GetRoadmapLevel falls back
  // to the reward's own level, 6.
  ASSERT_EQ(levels.FindWeaponRewardInstance(static_cast<int>(WeaponType::CarpetBomb)), nullptr);
  EXPECT_EQ((ChainWeaponReward{.weaponType = WeaponType::CarpetBomb, .useRoadmapPowerLevel = true, .level = 6}
                 .GetRoadmapLevel()),
            6);
}

}  // namespace
}  // namespace sv
