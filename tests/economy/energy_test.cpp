/*
 * Checks how energy pools are saved, restored and refilled over time, for the main pool and for
 * the event pool. The tests store a pool as JSON, launch, and then move either the device's clock
 * with Pass or the server's with ServerSays. A gain is whole steps of 600 seconds, and the seconds
 * left over must survive into the next step, so most expected values are a quotient and a
 * remainder. The same span of time may reach a pool through both clocks and must be paid only
 * once.
 */
#include "core/controllers/state_controller.h"
#include "core/json.h"
#include "economy/energy/energy_controller.h"
#include "gamedata/backend/time_controller.h"
#include "liveops/events/event_info.h"
#include "support/game_test.h"

namespace sv {
namespace {

class EnergyTest : public GameTest {
 protected:
  // The tests run offline and hand over the server's time themselves through ServerSays.
  EnergyTest() { isOnline = false; }

  /// The server's clock, which is well behind the device's.
  static constexpr int SERVER_TIME = 1'700'000'000;

  static EnergyController& controller() { return *EnergyController::instance(); }
  static EnergyTracker& eventPool() { return *controller().eventEnergyTracker(); }
  static Json Saved(std::string_view key) { return Json::parse(Prefs::GetString(key)); }

  /// Of 5, gaining 1 every ten minutes.
  void LaunchWithEventPool(int amount, int lastGained, int timeElapsed = 0) {
    // A lastGained of -1 stands for a pool with no stored time; timeElapsed is the number of
    // seconds already counted towards the next gain.
    const Json pool = {{"amount", amount},           {"maxEnergy", 5},      {"lastGained", lastGained},
                       {"timeElapsed", timeElapsed}, {"gainDuration", 600}, {"gainAmount", 1}};
    LaunchGame({{"EVENT_ENERGY", pool.dump()}});
  }

  static void ServerSays(int epochTime) {
    const Json reply = {{"ServerDate", TimeHelper::FormatDateTime(TimeHelper::GetDateTimeFromSecondsEpoch(epochTime))}};
    TimeController::instance()->OnTimeReply(&reply);
  }

  void Pass(int seconds) {
    // Jumps the wall clock without simulating the seconds in between, then runs frames so that the
    // pools notice. A negative value sets the clock back.
    Time::SetWallClock(Time::wallClock() + seconds);
    RunFrames();
  }
};

TEST_F(EnergyTest, TheMainPoolIsSavedAtOnceAndCostsNothing) {
  LaunchGame();
  EXPECT_TRUE(
      Prefs::GetString("MAIN_ENERGY").starts_with(R"({"amount":10,"maxEnergy":10,"lastGained":-1,"timeElapsed":)"));
  // Four fields only: the main pool is saved without gainDuration and gainAmount.
  EXPECT_EQ(Saved("MAIN_ENERGY").size(), 4u);
  EXPECT_FALSE(Prefs::HasKey("EVENT_ENERGY"));

  // Asking for 99 of 10 succeeds and takes nothing, as the main pool is free to use.
  EXPECT_TRUE(controller().UseEnergy(99, "test"));
  EXPECT_EQ(controller().mainEnergyTracker()->energy(), 10);
  controller().AddEnergy(50, "test");
  // 10 + 50 would be 60, but the amount stops at 30, which is still well above the maximum of 10.
  EXPECT_EQ(Saved("MAIN_ENERGY")["amount"], 30);
}

TEST_F(EnergyTest, DamagedPoolsReadAsMissingAndOlderKeysStandIn) {
  // One text is cut off and does not parse; the other is valid JSON but an array and not an
  // object. Both must count as no pool at all.
  for (const std::string damaged : {R"({"amount":3,"maxEn)", "[3,5]"}) {
    Relaunch();
    LaunchGame({{"MAIN_ENERGY", damaged}, {"EVENT_ENERGY", damaged}, {"ENERGY", 7}, {"MAX_ENERGY", 6}});
    // The main pool falls back on ENERGY and MAX_ENERGY, and 7 of 6 is kept as it is. The event
    // pool has no such fallback here and stays null.
    EXPECT_EQ(Saved("MAIN_ENERGY")["amount"], 7);
    EXPECT_EQ(Saved("MAIN_ENERGY")["maxEnergy"], 6);
    EXPECT_EQ(controller().eventEnergyTracker(), nullptr);
    EXPECT_TRUE(Logged("MAIN_ENERGY"));
  }

  Relaunch();
  LaunchGame({{"MAIN_ENERGY", R"({"amount":"six","maxEnergy":9,"lastGained":-1,"timeElapsed":0})"}});
  // One bad field does not discard the pool: the amount reads as 0 while the maximum of 9 is kept.
  EXPECT_EQ(controller().mainEnergyTracker()->energy(), 0);
  EXPECT_EQ(controller().mainEnergyTracker()->maxEnergy(), 9);
  EXPECT_TRUE(Logged(R"(Ignoring a bad "amount" of a pool: "six")"));
}

TEST_F(EnergyTest, RegenerationCarriesItsRemainderUntilThePoolIsFull) {
  LaunchWithEventPool(1, -1, 1900);
  // 1900 seconds are three steps of 600 with 100 left over, so 1 + 3 = 4 and the next gain is 500
  // seconds away. No server time has come yet, so lastGained stays -1.
  EXPECT_EQ(eventPool().energy(), 4);
  EXPECT_EQ(eventPool().GetTimeToNextEnergy(), 500);
  EXPECT_EQ(Saved("EVENT_ENERGY")["lastGained"], -1);

  Pass(5000);
  // 5000 seconds would be worth eight steps, but the pool stops at 5 and then reports -1 for no
  // gain due.
  EXPECT_EQ(eventPool().energy(), 5);
  EXPECT_EQ(eventPool().GetTimeToNextEnergy(), -1);

  Pass(5000);
  eventPool().UseEnergy(1, "test");
  // Time spent full is not banked, so the wait after the first use is a whole step.
  EXPECT_EQ(eventPool().GetTimeToNextEnergy(), 600);
}

// Otherwise a clock set back an hour would leave the player an hour more to wait.
TEST_F(EnergyTest, AClockSetBackBringsTheNextStepWithinASecond) {
  LaunchWithEventPool(1, -1, 100);
  EXPECT_EQ(eventPool().GetTimeToNextEnergy(), 500);
  Pass(-3600);
  // The step falls due at once but is not paid in the same update; the energy comes with the next
  // second.
  EXPECT_EQ(eventPool().GetTimeToNextEnergy(), 0);
  EXPECT_EQ(eventPool().energy(), 1);
  Pass(1);
  EXPECT_EQ(eventPool().energy(), 2);
}

TEST_F(EnergyTest, NoEnergyIsPaidTwiceAcrossLoads) {
  // The pool is stored as last paid at SERVER_TIME. The 700 seconds on the device pay one step and
  // leave 100.
  LaunchWithEventPool(0, SERVER_TIME);
  Pass(700);
  EXPECT_EQ(eventPool().energy(), 1);

  RelaunchGame();
  // The server now reports the same 700 seconds that the device has already paid for, so the
  // amount must stay at 1.
  ServerSays(SERVER_TIME + 700);
  EXPECT_EQ(eventPool().energy(), 1);

  RelaunchGame();
  ServerSays(SERVER_TIME + 1900);
  // 1900 seconds since the start are worth 3 in all, including the one paid before, with 100 left
  // over. Loading another scene must not pay them again.
  EXPECT_EQ(eventPool().energy(), 3);
  LoadGameplayScene();
  EXPECT_EQ(eventPool().energy(), 3);
  EXPECT_EQ(eventPool().GetTimeToNextEnergy(), 500);
}

TEST_F(EnergyTest, AStoredTimeAheadOfTheServersIsMeasuredByTheDevice) {
  // The stored time comes from the device's clock and lies ahead of the server's, so the server's
  // difference would be negative. Measured by the device it is 1300 seconds: two steps and 100
  // left over, which is then saved as SERVER_TIME - 100, on the server's clock.
  LaunchWithEventPool(0, TimeHelper::GetLocalSecondsEpoch() - 1300);
  ServerSays(SERVER_TIME);
  EXPECT_EQ(eventPool().energy(), 2);
  EXPECT_EQ(Saved("EVENT_ENERGY")["lastGained"], SERVER_TIME - 100);
}

TEST_F(EnergyTest, APoolWithoutAGainStaysAsItIs) {
  // Neither gainDuration nor gainAmount is stored, so no stretch of time may change the amount.
  LaunchGame({{"EVENT_ENERGY", R"({"amount":1,"maxEnergy":5})"}});
  ServerSays(SERVER_TIME);
  Pass(5000);
  EXPECT_EQ(eventPool().energy(), 1);
}

TEST_F(EnergyTest, TheActivePoolFollowsItsReplacement) {
  LaunchWithEventPool(0, SERVER_TIME);
  StateController::SetEventMode(true);
  // Event mode makes the empty event pool the active one; the free main pool would have agreed.
  EXPECT_FALSE(controller().UseEnergy(1, "test"));

  EventInfo event;
  event.startingEnergy = 2;
  event.maxEnergy = 8;
  controller().InitializeEventEnergy(event);
  // The dropped pool was waiting for this.
  ServerSays(SERVER_TIME + 6000);
  EXPECT_TRUE(controller().UseEnergy(1, "test"));
  // 2 - 1 = 1. The 6000 seconds were meant for the replaced pool and must not reach the new one or
  // overwrite what it saves.
  EXPECT_EQ(Saved("EVENT_ENERGY")["amount"], 1);

  controller().Load();
  controller().IncreaseMaxEnergy(2, true);
  // After the reload the maximum goes from 8 to 10, and passing true fills the pool up to it.
  EXPECT_EQ(Saved("EVENT_ENERGY")["amount"], 10);
}

}  // namespace
}  // namespace sv
