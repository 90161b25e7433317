/*
 * Checks the payloads the analytics tracker builds in its eventData, and how a level complete
 * payload survives a relaunch through a cache file. The tracker is reached through
 * AnalyticsController, and its payload stays in place from one call to the next until something
 * replaces it. Caching needs the level controller's data, so a test that expects a cached payload
 * launches the game first.
 */
#include "core/json.h"
#include "engine/storage/data_folder.h"
#include "services/analytics/analytics_controller.h"
#include "support/game_test.h"

namespace sv {
namespace {

using Tracker = ScarvaleAnalyticsTracker;

class GameTrackerTest : public GameTest {
 protected:
  static Tracker& tracker() { return AnalyticsController::tracker(); }
  // The comparison is on text, so field order and number format are part of what is checked.
  static std::string Payload() { return Dump(tracker().eventData.ToJson()); }
  static void Cache(bool isEvent) { tracker().CacheLevelCompleteEventData(0, "snow", false, "quit", isEvent, 0, 0); }
};

TEST_F(GameTrackerTest, EachPayloadReplacesTheLastAndNoneIsSent) {
  const Object module;
  // Fails the test on any reported event: these calls may only fill the payload.
  AScriptableTracker::onEventTracked().Subscribe(&module, [](auto...) { ADD_FAILURE(); });
  // The expected ids fit five to a chain plus the reward's place: 2 * 5 + 1 = 11 and 2 * 5 + 2 =
  // 12 here, and 1 * 5 + 2 = 7 in the last row of the cases.
  const Tracker::ChainReward rewards[] = {{"coins", 50}, {"gems", 2}};
  // The order of the rows matters, as they share one tracker. TrackChainAdsReady sets no payload
  // of its own, so its row expects the "offer" left by the row before.
  const std::pair<std::function<void(Tracker&)>, std::string> cases[] = {
      {[](Tracker& t) { t.TrackCurrencySoftGained(5, "chest"); }, R"({"value":5,"reason":"chest"})"},
      {[](Tracker& t) { t.TrackCurrencyHardLack("offer"); }, R"({"reason":"offer"})"},
      {[](Tracker& t) { t.TrackChainAdsReady(); }, R"({"reason":"offer"})"},
      {[](Tracker& t) { t.TrackEnergyFinished(); }, "{}"},
      {[](Tracker& t) { t.TrackMilestoneReached("snow", 3, true, false); },
       R"({"world_id":"snow","milestone":3,"type":"repeat","event":1})"},
      {[](Tracker& t) { t.TrackMissionAvailable(true, 2, "jump"); },
       R"({"daily":true,"number":2,"mission_id":"jump"})"},
      {[](Tracker& t) { t.TrackGameCompletedReward(MultiplyType::NONE, 9, 1); },
       R"({"result":"continue","gold_offered":9,"gem_offered":1})"},
      {[&](Tracker& t) { t.TrackChainScreenShown(rewards, 2); },
       R"({"reward_id_1":11,"reward_type_1":"coins","reward_amount_1":50,)"
       R"("reward_id_2":12,"reward_type_2":"gems","reward_amount_2":2})"},
      {[](Tracker& t) { t.TrackChainRewardsPressed(false, 1, 2, "gems", 4); },
       R"({"type":"ad","reward_id":7,"reward_number":2,"reward_type":"gems","reward_amount":4})"},
  };
  for (const auto& [track, expected] : cases) {
    track(tracker());
    EXPECT_EQ(Payload(), expected);
  }
}

TEST_F(GameTrackerTest, TheLevelCompletePayloadDescribesTheRunAndTheBoulder) {
  // Puts the level's start 42 seconds before START_TIME, which must come out as the duration.
  LaunchGame({{"LEVEL_START_TIME", static_cast<int>(START_TIME) - 42}});
  tracker().TrackLevelComplete(1, "snow", false, "quit", false, 12, 2);

  EXPECT_TRUE(
      Payload().starts_with(R"({"result":"quit","duration":42,"loss_reason":"quit","level_goal":"no_goal_found",)"
                            R"("level_goal_progress":0.0,)"))
      << Payload();
  EXPECT_TRUE(Payload().ends_with(R"("hard_currency_spent":12,"continue_running_number":2})"));
  Json payload = tracker().eventData.ToJson();
  EXPECT_EQ(payload["replay"], false);
  EXPECT_EQ(payload["particleSkin"], "Particles_default");
  EXPECT_EQ(payload["n_cargo"], 2);
  EXPECT_FALSE(payload.contains("weapons_equipped"));
}

TEST_F(GameTrackerTest, ACachedPayloadComesBackWithItsKinds) {
  LaunchGame();
  Cache(false);
  // Copied because the relaunch comes between caching and restoring.
  const EventData cached = tracker().eventData;
  // Cut-off JSON in the event run's file must neither spoil the good payload nor stay on disk.
  DataFolder::Write(Tracker::CachedAnalyticsEventLevelCompleteFullPath, "{\"dura");

  RelaunchGame();
  tracker().Initialize();
  // The values are variants, so equality also compares their kind: a whole number read back as a
  // double would differ.
  EXPECT_EQ(tracker().eventData, cached);
  EXPECT_FALSE(DataFolder::Exists(Tracker::CachedAnalyticsLevelCompleteFullPath));
  EXPECT_FALSE(DataFolder::Exists(Tracker::CachedAnalyticsEventLevelCompleteFullPath));
}

TEST_F(GameTrackerTest, NothingIsCachedWithoutTheRecordsOrAFolder) {
  // Nothing has been launched, so there is no level data to describe. The call logs that and does
  // not even create the folder.
  Cache(true);
  EXPECT_TRUE(Logged("Could not find level controller data"));
  EXPECT_FALSE(DataFolder::Exists("analyticsData"));

  LaunchGame();
  // A plain file under the folder's name keeps the folder from being made. The call must return
  // without logging success.
  DataFolder::Write("analyticsData", "a file in the folder's way");
  Cache(true);
  EXPECT_FALSE(Logged("Cached analytics data,"));
}

}  // namespace
}  // namespace sv
