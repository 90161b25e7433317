/*
 * Drives the clock code by hand, with replies passed straight to the controller and the wall
 * clock, time scale and frames moved by the tests. After a good reply the epoch time is the
 * server's date plus the real time since; before one it is -1, and GetAnyEpochTime uses the device
 * clock. Reply goes through the controller's instance, so a controller must be spawned first.
 */
#include "core/json.h"
#include "engine/device/application.h"
#include "gamedata/backend/time_controller.h"
#include "gamedata/backend/time_loading_blocker.h"
#include "support/game_test.h"

namespace sv {
namespace {

/// Noon UTC on 6 January 2025.
constexpr int NOON = 1736164800;

class TimeTest : public EngineTest {
 protected:
  TimeController& StartController(const std::string& yaml = "TimeController: {}") {
    Spawn(yaml);
    RunFrames();
    return *TimeController::instance();
  }

  static void Reply(const Json& reply = {{"ServerDate", "2025-01-06T12:00:00Z"}}) {
    TimeController::instance()->OnTimeReply(&reply);
  }

  // The frame after each queued change lets it take effect before the clock moves on. Only the
  // wall clock jumps, so the absence is not made of simulated frames.
  void LeaveFor(double seconds) {
    Application::QueuePause(true);
    RunFrames();
    Time::SetWallClock(Time::wallClock() + seconds);
    Application::QueuePause(false);
    RunFrames();
  }
};

TEST_F(TimeTest, ServerDatesAreReadInTheirZone) {
  // The offset is subtracted to reach UTC: 14:30 at +02:30 is 12:00, and 23:00 at -1300 is 12:00
  // on the next day. Fractions of a second are dropped.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2025-01-06T12:00:00Z", NOON},
      {"2025-01-06T12:00:00.9999999Z", NOON},
      {"2025-01-06T14:30:00+02:30", NOON},
      {"2025-01-05 23:00:00.5-1300", NOON},
      {"2025-02-30T12:00:00Z", std::nullopt},
      {"2025-01-06T25:00:00Z", std::nullopt},
      {"2025-01-06T12:00:00+2", std::nullopt},
      {"2025-01-06", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto time = TimeHelper::ParseDateTime(text);
    EXPECT_EQ(time ? std::optional(TimeHelper::GetSecondsEpoch(*time)) : std::nullopt, expected) << text;
  }
}

TEST_F(TimeTest, DaysEndAtTheLocalMidnight) {
  // Two in the morning there is still the day before in UTC.
  const char* const earlier = getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
  // tells whether TZ was set.
  const std::string zone = earlier ? earlier : "";
  // POSIX reverses the sign, so EAST-10 is ten hours ahead of UTC and NOON is 22:00 there.
  setenv("TZ", "EAST-10", 1);
  tzset();
  Time::SetWallClock(NOON + 4 * 3600);
  EXPECT_FALSE(TimeHelper::IsSameDay(NOON));
  EXPECT_TRUE(TimeHelper::IsSameDay(NOON + 2 * 3600));
  // The midnight after NOON came two hours later and the clock stands at four hours later, hence a
  // negative result.
  EXPECT_EQ(TimeHelper::GetSecondsToNextDay(NOON), -2 * 3600);
  EXPECT_EQ(TimeHelper::GetSecondsToNextDay(NOON + 3 * 3600), 22 * 3600);
  EXPECT_EQ(TimeHelper::GetSecondsNextLunch(), NOON + 2 * 86400 + 1800);
  // Text without a zone is read as local time.
  EXPECT_EQ(TimeHelper::ParseDateTime("2025-01-06T22:00:00"), TimeHelper::GetDateTimeFromSecondsEpoch(NOON));
  earlier ? setenv("TZ", zone.c_str(), 1) : unsetenv("TZ");
  tzset();
}

TEST_F(TimeTest, DurationsAreWrittenAsClocksOrWithUnits) {
  EXPECT_EQ(TimeHelper::GetHMSStringFromSeconds(3725), "1:02:05");
  EXPECT_EQ(TimeHelper::GetHMSStringFromSeconds(45), "0:00:45");
  EXPECT_EQ(TimeHelper::GetHMSStringFromSeconds(125, false, true, false, true), "2:05");
  EXPECT_EQ(TimeHelper::GetHMSStringFromSeconds(3725, false, true, false, true), "1:02:05");
  Spawn("from: Localization/LocalizationController");
  RunFrames();
  EXPECT_EQ(TimeHelper::GetHMSStringFromSecondsWithUnits(3600), "1<size=75%>h</size>0<size=75%>s</size>");
  EXPECT_EQ(TimeHelper::GetHMSStringFromSecondsWithUnits(61), "1<size=75%>m</size>1<size=75%>s</size>");
}

TEST_F(TimeTest, TheEstimateRunsOnRealTimeAndIgnoresTheDeviceClock) {
  StartController();
  EXPECT_EQ(TimeController::GetEpochTime(), -1);
  EXPECT_EQ(TimeController::GetAnyEpochTime(), START_TIME);

  Reply();
  Time::SetTimeScale(0.1f);
  Time::SetWallClock(START_TIME + 99999);
  // At this time scale game time advances only about one second, so the ten seconds below can come
  // only from real time.
  RunSeconds(10.1);
  EXPECT_EQ(TimeController::GetAnyEpochTime(), NOON + 10);

  Prefs::SetInt(TimeController::DEBUG_SERVER_TIME_APPEND_KEY, 3600);
  EXPECT_EQ(TimeController::GetEpochTime(), NOON + 3610);
}

TEST_F(TimeTest, AFailureIsRetriedWhenTheCountdownLandsOnZero) {
  TimeController& controller = StartController();
  TimeController::EventLoadComplete().Subscribe(&controller, &TimeController::TryLoadTime);
  Reply({{"ServerDate", 5}});
  EXPECT_FALSE(controller.isTimeLoading());

  // 120 frames of 0.25 s make 30 s, and quarters are exact in binary, so the countdown reaches
  // exactly zero on the last frame.
  for (int quarter = 0; quarter < 30 * 4; ++quarter) {
    ASSERT_FALSE(controller.isTimeLoading());
    engine->Frame(0.25);
  }
  EXPECT_TRUE(controller.isTimeLoading());

  Reply();
  EXPECT_TRUE(controller.isTimeLoaded());
  // The failure flag outlives a later success.
  EXPECT_TRUE(controller.hasFailedToLoad());
}

TEST_F(TimeTest, OnlyALongAbsenceDropsTheEstimate) {
  TimeController& controller = StartController();
  int drops = 0;
  TimeController::EventTimeUnset().Subscribe(&controller, [&] { ++drops; });
  Reply();

  // Nine minutes away starts a refresh but keeps the old estimate, even when that refresh fails;
  // eleven minutes drops it at once.
  LeaveFor(9 * 60);
  EXPECT_TRUE(controller.isTimeLoading());
  controller.OnTimeReply(nullptr);
  EXPECT_TRUE(controller.isTimeLoaded());

  LeaveFor(11 * 60);
  EXPECT_EQ(TimeController::GetEpochTime(), -1);
  EXPECT_EQ(drops, 1);
  EXPECT_TRUE(controller.isTimeLoading());
}

TEST_F(TimeTest, TheBlockerWaitsOnlyWithoutAnyClock) {
  StartController();
  Node& overlay = Spawn("from: UI/Widgets/TimeLoadingBlocker");
  std::vector<int> times;
  const auto load = [&] { overlay.GetComponent<TimeLoadingBlocker>()->LoadTime([&](int t) { times.push_back(t); }); };

  load();
  // A negative device clock counts as no clock, so the second load waits under the dimmed overlay
  // until the reply.
  Time::SetWallClock(-1000);
  load();
  RunSeconds(1);
  EXPECT_TRUE(overlay.Find("Dim")->activeSelf());
  Reply();
  RunSeconds(20);

  EXPECT_EQ(times, (std::vector{static_cast<int>(START_TIME), NOON}));
  EXPECT_FALSE(overlay.Find("Error")->activeSelf());
}

}  // namespace
}  // namespace sv
