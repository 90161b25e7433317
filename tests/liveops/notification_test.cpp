/*
 * Drives a launched game through pause, return and shutdown and checks which local notifications
 * the shared NotificationService then holds. The fixture queues a pause or resume, runs frames so
 * that it takes effect, and reads the schedule back as seconds from now, so expected values don't
 * depend on the clock. Controllers spawned by a test write to the same service as the scene's own
 * one, so such tests clear the service or search for one id or log line. The refuel arithmetic is
 * tested apart, without a game.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "engine/device/application.h"
#include "engine/device/notification_service.h"
#include "liveops/notifications/notification_controller.h"
#include "services/ads/gem_ad_button.h"
#include "services/ads/reward_ad_button.h"
#include "support/game_test.h"

namespace sv {
namespace {

using Notification = NotificationService::Notification;

class NotificationTest : public GameTest {
 protected:
  // Set in the constructor so that the game is already offline when a test calls LaunchGame.
  NotificationTest() { isOnline = false; }

  static NotificationController& controller() { return *NotificationController::instance(); }

  // QueuePause only queues the change, so frames must run before a test reads the schedule. The
  // same holds for Return.
  void Leave() {
    Application::QueuePause(true);
    RunFrames();
  }
  void Return() {
    Application::QueuePause(false);
    RunFrames();
  }

  /// (id, seconds from now, badge) of each scheduled notification, soonest first.
  static std::vector<std::tuple<int, int64_t, int>> Scheduled() {
    std::vector<std::tuple<int, int64_t, int>> found;
    for (const Notification& notification : NotificationService::scheduled()) {
      found.emplace_back(notification.id, notification.fireTime - Time::epochSeconds(), notification.badgeNumber);
    }
    return found;
  }
  // The list is static so that the returned pointer outlives the call. The next Find refills it,
  // so a pointer must not be kept across calls. Gives null when no scheduled notification has the
  // id.
  static const Notification* Find(int id) {
    static std::vector<Notification> all;
    all = NotificationService::scheduled();
    for (const Notification& notification : all) {
      if (notification.id == id) return &notification;
    }
    return nullptr;
  }
};

// The delay is the wait for the next gain plus a full period for each further gain, rounded up.
// For the first case 3 + 2 = 5 leaves 5 to fill, which takes 3 gains of 2, so 100 + 3 * 600 =
// 1900.
TEST(NotificationRefuelTest, TheRefuelWaitsForTheNextGainAndTheWholePeriodsAfterIt) {
  // energy, maximum, gain, period, seconds to the next gain: delay
  const std::tuple<int, int, int, int, int, int> cases[] = {
      {3, 10, 2, 600, 100, 1900},  // 5 left after the next gain: 3 more periods
      {9, 10, 2, 600, 300, 300},   // the next gain fills it
      {0, 10, 3, 600, 50, 1850},   // 7 left: 3 periods
      {4, 10, 1, 600, 600, 3600},
  };
  for (const auto& [energy, maxEnergy, gain, period, toNext, delay] : cases) {
    EXPECT_EQ(NotificationController::ComputeRefuelDelay(energy, maxEnergy, gain, period, toNext), delay)
        << energy << "/" << maxEnergy;
  }
}

TEST_F(NotificationTest, LeavingSchedulesEachNoticeAndReturningClearsThemAll) {
  // 3 of 10, gaining 1 every 600 s, the next gain 100 s away; the free gems taken an hour ago.
  LaunchGame({{"MAIN_ENERGY", R"({"amount":3,"maxEnergy":10,"lastGained":-1,"timeElapsed":500})"},
              {"GEM_AD_LAST_WATCH_TIME", static_cast<int>(Time::epochSeconds()) - 3600}});
  // nextClaimTimeInSeconds returns a reference, so the test can plant the wait that notice 3 must
  // carry.
  RewardAdButton::nextClaimTimeInSeconds() = 5000;
  const int freeGems = GemAdButton::ComputeTimeToFreeGems();
  ASSERT_GT(freeGems, 0);

  Leave();
  // Order is left open here because the place of notice 4 depends on the computed freeGems. For
  // notice 2, 500 of 600 s have passed, so energy reaches 4 after 100 s and needs six more periods
  // to reach 10.
  EXPECT_THAT(Scheduled(), testing::UnorderedElementsAre(std::tuple(2, 6 * 600 + 100, 1), std::tuple(3, 5000, 1),
                                                         std::tuple(4, freeGems, 1), std::tuple(100, 86400, 1),
                                                         std::tuple(101, 259200, 2)));
  EXPECT_EQ(Find(2)->text, "Your tank is full again. Time to roll!");
  EXPECT_EQ(Find(2)->title, "Scarvale");
  EXPECT_EQ(Find(2)->channelId, "default");
  EXPECT_THAT(Find(100)->text, testing::AnyOf("The zombies are getting bold. Roll over them!",
                                              "Your boulder misses the hill. One more run?",
                                              "The avalanche is still rumbling. Can you outrun it?"));
  EXPECT_TRUE(Logged("Scheduling Notification: 86400 > Scarvale > "));

  // Leaving again replaces each by its id; the debug switch shortens every wait.
  controller().debugTimedNotifications = true;
  Return();
  Leave();
  // The shortened waits lie 5 s apart, so here the order is fixed and is checked too.
  EXPECT_THAT(Scheduled(), testing::ElementsAre(std::tuple(2, 10, 1), std::tuple(3, 15, 1), std::tuple(100, 20, 1),
                                                std::tuple(4, 25, 1), std::tuple(101, 30, 2)));

  // One that has fired stays on display until the player comes back.
  controller().ScheduleTestNotification(5, "Test", "Hello", NotificationController::TEST_NOTIF_BASE_ID, 1);
  Time::SetWallClock(Time::wallClock() + 12);
  // After 12 s the test notice (5 s) and notice 2 (10 s) have fired, while notice 3 (15 s) is
  // still waiting, hence two on display.
  EXPECT_EQ(NotificationService::displayed().size(), 2u);
  Return();
  EXPECT_TRUE(NotificationService::scheduled().empty());
  EXPECT_TRUE(NotificationService::displayed().empty());
}

TEST_F(NotificationTest, AFullPoolAndNoOffersLeaveOnlyTheRemindersAlsoOnQuitting) {
  LaunchGame();
  Leave();
  EXPECT_THAT(Scheduled(), testing::ElementsAre(std::tuple(100, 86400, 1), std::tuple(101, 259200, 2)));
  // Returning empties the schedule first, so what is found after Shutdown was put there by the
  // shutdown itself.
  Return();
  engine->Shutdown();
  EXPECT_THAT(Scheduled(), testing::ElementsAre(std::tuple(100, 86400, 1), std::tuple(101, 259200, 2)));
}

TEST_F(NotificationTest, ALeaveBeforeTheStartIsScheduledAtTheStartAndFailuresSkipOnlyThemselves) {
  LaunchGame();
  NotificationService::CancelAllNotifications();
  // The controller is spawned disabled, so the permission request and the pause both reach it
  // before it has initialized. It has to remember the pause and schedule once it is enabled.
  Node& node = Spawn(R"(
NotificationController:
  enabled: false
  reactivationNotifications:
    - {hoursToReturn: -1, messageLocalizationIds: [NOTIFICATION_COME_BACK_1]}
    - {hoursToReturn: 2, messageLocalizationIds: []}
    - {hoursToReturn: 0.5, messageLocalizationIds: [NOTIFICATION_MISS_YOU_1]}
)");
  auto& early = node.RequireComponent<NotificationController>();
  early.RequestPermissions();
  Leave();
  // Both controllers share one service, so this leaves room for only the late controller's notices
  // in the check below.
  NotificationService::CancelAllNotifications();  // what the scene's own controller scheduled
  EXPECT_FALSE(early.isInitialized());

  early.SetEnabled(true);
  RunFrames();
  EXPECT_TRUE(early.isInitialized());
  // Id and badge come from a reminder's place in the list, not from how many succeeded: the third
  // gets 100 + 2 and badge 3 although the two before it were dropped. Half an hour gives 1800 s.
  EXPECT_THAT(Scheduled(), testing::ElementsAre(std::tuple(102, 1800, 3)));
  EXPECT_TRUE(
      Logged("[NotificationController] ScheduleNotification exception:Notification 100 would fire in the past."));
  EXPECT_TRUE(Logged("[NotificationController] Reminder 1 has no text, and is left out."));
  EXPECT_TRUE(Logged("[NotificationController] Requesting Permissions"));
}

TEST_F(NotificationTest, SwitchedOffItSchedulesAndAsksNothing) {
  LaunchGame();
  Node& node = Spawn(
      "NotificationController: {isEnabled: false, reactivationNotifications: [{hoursToReturn: 1, "
      "messageLocalizationIds: [NOTIFICATION_MISS_YOU_2]}]}");
  RunFrames();
  auto& off = node.RequireComponent<NotificationController>();
  off.RequestPermissions();
  off.ScheduleTestNotification(60, "Test", "Hello", NotificationController::TEST_NOTIF_BASE_ID, 1);
  Leave();
  EXPECT_FALSE(off.isInitialized());
  EXPECT_FALSE(Logged("Requesting Permissions"));
  // The scene's own controller still schedules on leaving, so an empty schedule can't be expected;
  // the log is searched for this reminder's text instead.
  EXPECT_FALSE(Logged("New levels are waiting"));
  EXPECT_EQ(Find(NotificationController::TEST_NOTIF_BASE_ID), nullptr);
}

}  // namespace
}  // namespace sv
