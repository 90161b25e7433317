/*
 * Exercises the mission tracker through whole launches of the game: a save is written, the game
 * starts, tracking keys are sent to the tracker, and the missions or the stored JSON are checked.
 * Two lists run side by side, the continuous chains that move on a step with a claim and the three
 * daily missions that are redrawn for a new day. Much of the checking compares ToJSON with
 * MissionEntry, so the stored layout is part of what is tested. Helpers look missions up through
 * the singleton tracker and therefore need a launched game.
 */
#include "liveops/missions/mission.h"

#include <set>

#include "core/json.h"
#include "economy/coins_controller.h"
#include "garage/model/inventory.h"
#include "liveops/mission_entry.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/missions/numeric_mission.h"
#include "liveops/missions/weapon_unlock_mission.h"
#include "run/level_controller.h"
#include "support/game_test.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

using enum MissionType;

class MissionTest : public GameTest {
 protected:
  static MissionTracker& tracker() { return *MissionTracker::instance(); }

  // Lowers the unlock value to 1 so that a fresh save already has its dailies. The override comes
  // before the launch because the missions are drawn while the game loads.
  void LaunchWithDailiesUnlocked(const Prefs::Values& save = {}) {
    Content::Override("DailyMissionsUnlock", "value", "1");
    LaunchGame(save);
  }

  // Stamps the list with the current test day. With another day the tracker would draw new
  // missions and the given ones would be lost.
  void LaunchWithDailies(const Json& missions) {
    LaunchWithDailiesUnlocked({{"MISSIONS", missions.dump()}, {"MISSIONS_DAY", static_cast<int>(START_TIME)}});
  }

  // Looks the chain up afresh on each call, so a test sees the step that a claim has brought up.
  // The type must be among the chains, as the result of the search is dereferenced without
  // comparing it to the end.
  static std::shared_ptr<Mission> Chain(MissionType type) {
    return *std::ranges::find(tracker().continuousMissions(), type, &Mission::missionType);
  }
  static Mission& Daily(int slot) { return *tracker().dailyMissions().at(slot); }
  // The cast is to a reference, so a mission that keeps no numeric count throws std::bad_cast
  // instead of returning a made-up value.
  static int Count(const Mission& mission) { return dynamic_cast<const NumericMission&>(mission).current(); }

  static void Notify(std::string_view key, int times) {
    while (times-- > 0) MissionTracker::NotifyTracker(key);
  }
};

TEST_F(MissionTest, AFirstLaunchStoresTheChainsAndNoDailies) {
  LaunchGame();
  const std::string chains = Prefs::GetString("CONTINUOUS_MISSIONS");
  EXPECT_TRUE(chains.starts_with(
      R"([{"missionType":1,"isAchieved":false,"isClaimed":false,"repeatCount":0,"target":25,"current":0},)"));
  // The brace straight after repeatCount shows that this type stores neither a target nor a count.
  EXPECT_NE(chains.find(R"({"missionType":16,"isAchieved":false,"isClaimed":false,"repeatCount":0})"), chains.npos);
  EXPECT_FALSE(Prefs::HasKey("MISSIONS"));
  EXPECT_FALSE(Prefs::HasKey("MISSIONS_DAY"));

  RelaunchGame();
  EXPECT_EQ(Prefs::GetString("CONTINUOUS_MISSIONS"), chains);
}

TEST_F(MissionTest, DailiesAreDrawnTheMomentTheirLevelIsUnlocked) {
  LaunchGame();
  // These jumps come before the dailies exist. The last check shows that drawing the dailies
  // leaves the chain's count of 4 alone.
  Notify("JUMP", 4);
  LevelController::instance()->UnlockNextLevel();
  EXPECT_TRUE(tracker().dailyMissions().empty());

  LevelController::instance()->UnlockNextLevel();
  EXPECT_EQ(tracker().dailyMissions().size(), 3u);
  EXPECT_TRUE(tracker().HasDailyChanges());
  EXPECT_EQ(Count(*Chain(Jump)), 4);
}

TEST_F(MissionTest, AClaimPaysAndCarriesTheCountIntoTheNextStep) {
  LaunchGame();
  const int gems = CoinsController::instance()->gems().Get();
  // Nine of ten jumps leave "1 to go". The 36 that follow bring the count to 45, which is kept
  // when the claim pays 2 gems and moves to the next step. Its target is 40, so that step is
  // achieved at once.
  Notify("JUMP", 9);
  EXPECT_EQ(Chain(Jump)->desciption(), "Jump 10 times");
  EXPECT_EQ(Chain(Jump)->remaining(), "1 to go");
  EXPECT_FALSE(tracker().HasContinuousChanges());
  Notify("JUMP", 36);
  EXPECT_EQ(tracker().numCompletedContinuousMissions(), 1);

  Chain(Jump).get()->ClaimReward();
  EXPECT_EQ(CoinsController::instance()->gems().Get(), gems + 2);

  RelaunchGame();
  EXPECT_EQ(Chain(Jump)->ToJSON(), MissionEntry(Jump, 45, 40, 1));
  EXPECT_EQ(Chain(Jump)->gemReward(), 3);
  EXPECT_EQ(tracker().numCompletedContinuousMissions(), 2);
}

TEST_F(MissionTest, TheLastStepStaysClaimed) {
  // This is the chain's last step, so the claim has no next one to move to. The mission stays
  // claimed, while its count still rises from 1000 to 1001.
  LaunchGame({{"CONTINUOUS_MISSIONS", Json::array({MissionEntry(Jump, 1000, 1000, 5)}).dump()}});
  Chain(Jump)->ClaimReward();
  Notify("JUMP", 1);
  EXPECT_EQ(Chain(Jump)->ToJSON(), MissionEntry(Jump, 1001, 1000, 5, true));
}

TEST_F(MissionTest, ChainsAreMatchedByTypeAndAMissingOneStartsAfresh) {
  // The saved list mixes good entries with ones that can't be used: a mission whose flag is an
  // array, and a bare number. The mistyped chain restarts at 0 of 25, but Jump keeps its 30 of 40,
  // so one bad entry doesn't cost the player the others.
  Json mistyped = MissionEntry(KillZombie, 90, 100, 1);
  mistyped["isAchieved"] = Json::array();
  const Json saved = {MissionEntry(BeatLevel, 1, 1), mistyped, 7, MissionEntry(WatchAds, 0, 5),
                      MissionEntry(Jump, 30, 40, 1)};
  LaunchGame({{"CONTINUOUS_MISSIONS", saved.dump()}});

  EXPECT_TRUE(Logged("[Mission] Dropping"));
  EXPECT_EQ(Chain(KillZombie)->ToJSON(), MissionEntry(KillZombie, 0, 25));
  EXPECT_EQ(Chain(Jump)->ToJSON(), MissionEntry(Jump, 30, 40, 1));
  Chain(BeatLevel)->ClaimReward();
  EXPECT_EQ(Chain(BeatLevel)->ToJSON(), MissionEntry(BeatLevel, 1, 3, 1));
}

TEST_F(MissionTest, UnreadableListsReadAsMissing) {
  // The first text is cut off and doesn't parse; the second parses but is an object where a list
  // is expected. Both lead to fresh lists, and the completed counter, stored under its own key,
  // survives.
  for (const std::string damaged : {R"([{"missionType":0,"isAch)", R"({"missionType":0})"}) {
    Relaunch();
    LaunchWithDailiesUnlocked(
        {{"MISSIONS", damaged}, {"CONTINUOUS_MISSIONS", damaged}, {"DAILY_MISSIONS_COMPLETED", 4}});
    EXPECT_EQ(Json::parse(Prefs::GetString("MISSIONS")).size(), 3u);
    EXPECT_EQ(Json::parse(Prefs::GetString("CONTINUOUS_MISSIONS")).size(), 6u);
    EXPECT_EQ(Prefs::GetInt("DAILY_MISSIONS_COMPLETED"), 4);
  }
}

TEST_F(MissionTest, OwningItsWeaponCompletesAnUnlockStep) {
  LaunchGame();
  const WeaponType wanted = dynamic_cast<WeaponUnlockMission&>(*Chain(UnlockWeapons)).weaponToUnlock();
  // The tracking key alone must not complete the step: what counts is whether the weapon is in the
  // inventory.
  Notify("TRACKING_UNLOCKWEAPON", 1);
  EXPECT_FALSE(Chain(UnlockWeapons)->isAchieved());

  Inventory::mainInventory().AddToInventory(std::make_shared<Weapon>(*WeaponController::GetWeapon(wanted), 1, true));
  EXPECT_TRUE(Chain(UnlockWeapons)->isAchieved());
  Chain(UnlockWeapons)->ClaimReward();
  EXPECT_NE(dynamic_cast<WeaponUnlockMission&>(*Chain(UnlockWeapons)).weaponToUnlock(), wanted);
}

TEST_F(MissionTest, DailiesCountOnceAndTheMasterRewardRaisesTomorrowsPay) {
  LaunchWithDailiesUnlocked();
  const int coins = CoinsController::instance()->coins().Get();
  // The day's pay and the master reward as the table has them, before any master reward is claimed.
  const int pay = tracker().GetDailyCoinReward();
  const std::string master = tracker().GetDailyMasterReward();
  // Reads the number after the first space. If there were no space, npos plus one would wrap to 0
  // and the whole text would be parsed.
  const int masterCoins = std::stoi(master.substr(master.find(' ') + 1));
  for (const auto& mission : tracker().dailyMissions()) {
    // 101 notifications are meant to exceed the target of whichever missions were drawn.
    Notify(mission->trackingKey(), 101);
    mission->ClaimReward();
  }
  EXPECT_EQ(tracker().numCompletedDailyMissions(), 3);
  // Clears the "new" mark, so that the unclaimed master reward is the one thing left to report.
  tracker().SetDailyMissionsNew(false);
  EXPECT_TRUE(tracker().HasDailyChanges());
  tracker().ClaimDailyMasterReward();
  EXPECT_FALSE(tracker().HasDailyChanges());
  EXPECT_EQ(CoinsController::instance()->coins().Get(), coins + 3 * pay + masterCoins);

  LoadGameplayScene();
  EXPECT_TRUE(tracker().HasCompletedDailyMissions());

  // Moves the clock on by 86400 seconds, one day. The new day is noticed when the scene is loaded
  // again, not when the clock changes.
  Time::SetWallClock(START_TIME + 86400);
  LoadGameplayScene();
  EXPECT_EQ(Count(Daily(0)), 0);
  EXPECT_GT(Daily(0).coinReward(), pay);
  EXPECT_EQ(Daily(0).coinReward(), tracker().GetDailyCoinReward());
  EXPECT_TRUE(tracker().areDailyMissionsNew());
  EXPECT_FALSE(tracker().hasClaimedMasterReward());
}

TEST_F(MissionTest, ADrawOffersThreeDifferentKindsThatThePlayerCanDo) {
  LaunchWithDailiesUnlocked();
  std::set<MissionType> offered;
  for (int draw = 0; draw < 40; ++draw) {
    tracker().RandomizeDailyMissions(true);
    // A set drops duplicates, so a size of 3 proves that the kinds differ.
    const std::set kinds = {Daily(0).missionType(), Daily(1).missionType(), Daily(2).missionType()};
    EXPECT_EQ(kinds.size(), 3u);
    offered.insert(kinds.begin(), kinds.end());
  }
  EXPECT_EQ(offered, (std::set{Jump, KillZombie, CompleteLevel, DestroyCrates}));
}

TEST_F(MissionTest, APartialDrawFillsBadAndMissingEntriesAroundTheOpenOnes) {
  // Slot 0 has a field that MissionEntry doesn't write and slot 2 is absent. Both are filled with
  // new missions at count 0, which must not repeat the Jump kept in slot 1.
  Json oldLayout = MissionEntry(KillZombie, 1, 5);
  oldLayout["trackingKey"] = "KILLZOMBIE";
  LaunchWithDailies({oldLayout, MissionEntry(Jump, 3, 25)});

  EXPECT_EQ(Daily(1).ToJSON(), MissionEntry(Jump, 3, 25));
  for (const int slot : {0, 2}) {
    EXPECT_NE(Daily(slot).missionType(), Jump);
    EXPECT_EQ(Count(Daily(slot)), 0);
  }
}

TEST_F(MissionTest, QuickKillsKeepTheirBest) {
  LaunchWithDailies(
      {MissionEntry(KillZombiesQuick, 0, 5), MissionEntry(CompleteLevel, 0, 1), MissionEntry(Jump, 0, 25)});
  // The number is the size of one burst and not an increment: 2, 5 and 3 leave a best of 5, where
  // a sum would give 10.
  for (const int kills : {2, 5, 3}) MissionTracker::NotifyTracker("TRACKING_KILLZOMBIE_QUICK", kills);
  EXPECT_EQ(Daily(0).remaining(), "Best: 5");
  EXPECT_TRUE(Daily(0).isClaimable());
  EXPECT_EQ(Daily(1).desciption(), "Win 1 run");
}

}  // namespace
}  // namespace sv
