/*
 * Checks when an interstitial is due at the end of a run, and what the listener does once one
 * finishes or fails. The rules draw on the component's own fields, the saved session count, the
 * event mode and the counters in AnalyticsSessionCache. Those counters belong to one launch, so
 * the tests launch first and then set them or play. The later tests follow the run count across an
 * interstitial, and a continuation that waits for an ad.
 */
#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "map/saga_map_screen.h"
#include "run/level_controller.h"
#include "run/ui/go_button.h"
#include "services/ads/ads_controller.h"
#include "services/ads/analytics_session_cache.h"
#include "services/ads/on_end_game_interstitial.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

using InterstitialTest = GameTest;

/// One end of a run: the pacing values (an empty one is missing) and what the launch has done so far.
struct PacingCase {
  // Becomes part of the test's name, so it must be unique and use only characters gtest accepts.
  std::string name;
  // The defaults together describe a run that just passes every rule, so a case lists only what it
  // changes.
  std::string startSession = "5", interval = "3", normal = "true", event = "false", afterRewarded = "false";
  int sessionCount = 4;
  bool isEventRun = false;
  bool playedRewardedAd = false;
  int runs = 3;
  bool isValid = true;
  // The interval less the runs since the last interstitial. It is not held at zero: 3 - 7 gives
  // -4.
  int nextRun = 0;
  // A piece of the expected log text, checked only when it is given.
  std::string why;
};

// Leaves the whole field out for a missing value, so the component is spawned without that
// setting. Field("_showInEventMode", "true") gives "_showInEventMode: {value: true}, ".
std::string Field(std::string_view name, const std::string& value) {
  return value.empty() ? "" : fmt::format("{}: {{value: {}}}, ", name, value);
}

class PacingTest : public GameTest, public testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, EachRuleFailsOnItsOwnAndTheIntervalDecidesLast) {
  const PacingCase& c = GetParam();
  LaunchGame();
  SaveController::SetInt(StateController::SESSION_COUNT_KEY, c.sessionCount, SaveLocation::LocalAndCloud);
  StateController::SetEventMode(c.isEventRun);
  // Set after the launch, because a new launch starts the count again at 0.
  AnalyticsSessionCache::numGamesThisSession() = c.runs;
  AnalyticsSessionCache::isPlayedRewardedAdOnLastRun() = c.playedRewardedAd;
  const std::string fields = Field("_startShowAtSessionCount", c.startSession) +
                             Field("_InterstitialAdRunInterval", c.interval) + Field("_showInNormalMode", c.normal) +
                             Field("_showInEventMode", c.event) + Field("_allowShowAfterRewardedAd", c.afterRewarded);
  auto& listener = Spawn("OnEndGameInterstitial: {" + fields + "}").RequireComponent<OnEndGameInterstitial>();
  EXPECT_EQ(listener.isShowAdValid(), c.isValid);
  EXPECT_EQ(listener.nextRunCountInterstitial(), c.nextRun);
  if (!c.why.empty()) EXPECT_TRUE(Logged(c.why));
  if (c.isValid) EXPECT_FALSE(Logged("Did not run interstitial"));
  // An event run is judged by its own switch only.
  if (c.isEventRun) EXPECT_FALSE(Logged("disabled for normal mode"));
  // Whatever the pacing says, no ad can be shown.
  EXPECT_FALSE(listener.IsNextAttemptValid());
}

// The session rule already passes one session early: with a minimum of 5, a count of 4 is enough
// and 3 is not. A missing setting never opens the way: without a switch the ad is off, and without
// an interval it stays invalid although the runs left read 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, PacingTest,
    testing::Values(
        PacingCase{.name = "AllMetInTheSessionBeforeTheMinimum"},
        PacingCase{.name = "TooEarlyASession", .sessionCount = 3, .isValid = false, .why = "session count is at 4"},
        PacingCase{.name = "NoMinimumSession", .startSession = "", .isValid = false, .why = "lower the minimum"},
        PacingCase{.name = "EventRunsOff", .isEventRun = true, .isValid = false, .why = "disabled for event mode"},
        PacingCase{.name = "EventRunsOn", .event = "true", .isEventRun = true},
        PacingCase{.name = "NormalRunsOff", .normal = "false", .isValid = false, .why = "disabled for normal mode"},
        PacingCase{.name = "NoNormalSwitch", .normal = "", .isValid = false, .why = "disabled for normal mode"},
        PacingCase{.name = "AfterARewardedAd", .playedRewardedAd = true, .isValid = false, .why = "ad was played"},
        PacingCase{.name = "AllowedAfterARewardedAd", .afterRewarded = "true", .playedRewardedAd = true},
        PacingCase{.name = "NoRewardedAdRule", .afterRewarded = "", .isValid = false, .why = "ad was played"},
        PacingCase{.name = "ARunShort", .runs = 2, .isValid = false, .nextRun = 1, .why = "Next Ad is after 1 runs"},
        PacingCase{.name = "PastTheInterval", .runs = 7, .nextRun = -4},
        PacingCase{.name = "NoInterval", .interval = "", .runs = 7, .isValid = false, .why = "Next Ad is after 0"}),
    [](const testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST_F(InterstitialTest, TheIntervalCountsTheRunsOfThisLaunchFromTheLastInterstitial) {
  LaunchGame();
  auto& listener = Spawn("OnEndGameInterstitial: {_InterstitialAdRunInterval: {value: 3}}")
                       .RequireComponent<OnEndGameInterstitial>();
  std::vector<int> left;
  // The count is read before each run starts, so it goes 3 - 0, 3 - 1, 3 - 2, 3 - 3.
  for (int run = 0; run < 4; ++run) {
    left.push_back(listener.nextRunCountInterstitial());
    AnalyticsSessionCache::CountRunStart();
  }
  EXPECT_EQ(left, (std::vector<int>{3, 2, 1, 0}));
  // Marks run 4 as the one with the ad. The interval then counts from there, so the full 3 runs
  // are left again.
  EXPECT_EQ(AnalyticsSessionCache::LogInterstitialAtCurrentRun(), 4);
  EXPECT_EQ(listener.nextRunCountInterstitial(), 3);
  Relaunch();
  EXPECT_EQ(AnalyticsSessionCache::numGamesThisSession(), 0);
}

TEST_F(InterstitialTest, ARunEndsStraightIntoTheNextScreenAndAFinishedAdRunsAWaitingContinuationOnce) {
  LaunchGame({{"SESSION_COUNT", 9}});
  OnEndGameInterstitial* listener = OnEndGameInterstitial::instance();
  ASSERT_NE(listener, nullptr);
  // The play button counts its run and forgets any rewarded ad of the last one.
  for (int frame = 0; UIController::instance()->isAnimating() && frame < 300; ++frame) RunFrames();
  AnalyticsSessionCache::isPlayedRewardedAdOnLastRun() = true;
  // The search includes inactive nodes, so the button is found even if its part of the screen is
  // switched off.
  auto* play = UIController::instance()->screenSagaMap()->node().GetComponentInChildren<GoButton>(Include::Inactive);
  ASSERT_NE(play, nullptr);
  play->StartGame();
  EXPECT_EQ(AnalyticsSessionCache::numGamesThisSession(), 1);
  EXPECT_FALSE(AnalyticsSessionCache::isPlayedRewardedAdOnLastRun());
  RunSeconds(3);

  // Fetched again because play has moved on from the map, and the listener found earlier may no
  // longer be the current one.
  listener = OnEndGameInterstitial::instance();
  ASSERT_NE(listener, nullptr);
  int gameEnds = 0;
  const Object observer;
  LevelController::EventGameEnd().Subscribe(&observer, [&] { ++gameEnds; });
  // No ad can be shown here, so the end of the run must set the next screen within this call and
  // leave no continuation behind.
  LevelController::instance()->EndGameThenLoadScreen(false, ScreenType::MainGarage);
  EXPECT_EQ(gameEnds, 1);
  EXPECT_EQ(UIController::instance()->nextActiveScren, ScreenType::MainGarage);
  EXPECT_FALSE(listener->OnFinish);

  // A finished interstitial with nothing waiting only logs; with a continuation, runs it and lets it go.
  AdsController::ShowInterstitialAd("Interstitials");
  EXPECT_TRUE(Logged("[OnEndGameInterstitial] Interstitial finished. Next Ad after"));
  int continued = 0;
  listener->SetOnFinishCallback([&] { ++continued; });
  AdsController::ShowInterstitialAd("Interstitials");
  // The first ad used up the continuation, so this one finds none and the count stays at 1.
  AdsController::ShowInterstitialAd("Interstitials");
  EXPECT_EQ(continued, 1);
  listener->SetOnFinishCallback([&] { ++continued; });
  // A failed ad must release the waiting continuation just as a finished one does, or the game
  // would stay held at the end of the run.
  AdsController::EventRewardAdFail().Raise();
  EXPECT_EQ(continued, 2);
  EXPECT_TRUE(Logged("[OnEndGameInterstitial] Interstitial failed."));
}

}  // namespace
}  // namespace sv
