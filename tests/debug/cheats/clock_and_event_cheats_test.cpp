/*
 * Checks debug buttons that move the clock, reset tutorials, achieve missions and end a running
 * event. The tests launch the game with chosen saved keys, spawn a button from the green kit
 * button and call its OnClick. They then read the result from Prefs, the missions and the log. Two
 * of the buttons go on working after the tap, one by quitting and one by reloading the scene, so
 * frames have to run before those results can be checked.
 */
#include "debug/cheats/complete_mission_button.h"
#include "debug/cheats/force_end_event_button.h"
#include "debug/cheats/move_time_button.h"
#include "debug/cheats/uncomplete_tutorials.h"
#include "engine/device/application.h"
#include "liveops/events/events_controller.h"
#include "liveops/missions/mission.h"
#include "liveops/missions/mission_tracker.h"
#include "support/game_test.h"

namespace sv {
namespace {

class ClockAndEventCheatsTest : public GameTest {};

TEST_F(ClockAndEventCheatsTest, MovingTimeAgesEachClaimThatWasMadeADayAndQuitsTwoFramesLater) {
  LaunchGame({{"DAILY_REWARD_LAST_CLAIM", 1736000000}, {"CHAIN_REWARDS_LAST_CLAIM", 0}});
  Spawn("{from: UI/Kit/GreenButton, MoveTimeButton: {}}").GetComponent<MoveTimeButton>()->OnClick();
  // Making the claim a day older has the same effect as moving the clock a day forward.
  EXPECT_EQ(Prefs::GetInt("DAILY_REWARD_LAST_CLAIM"), 1736000000 - 86400);
  // 0 means that no claim was made, and it must not turn into -86400. The fallback of -1 tells a
  // kept 0 from a lost key.
  EXPECT_EQ(Prefs::GetInt("CHAIN_REWARDS_LAST_CLAIM", -1), 0);
  RunFrames(1);
  EXPECT_FALSE(Application::isQuitting());
  RunFrames(1);
  EXPECT_TRUE(Application::isQuitting());
  // The request to quit is withdrawn, so that the second half starts without one.
  Application::CancelQuit();

  // A key that is missing altogether must not be created by the subtraction.
  Prefs::DeleteKey("DAILY_REWARD_LAST_CLAIM");
  Spawn("{from: UI/Kit/GreenButton, MoveTimeButton: {}}").GetComponent<MoveTimeButton>()->OnClick();
  EXPECT_FALSE(Prefs::HasKey("DAILY_REWARD_LAST_CLAIM"));
  RunFrames(2);
  EXPECT_TRUE(Application::isQuitting());
  Application::CancelQuit();
}

TEST_F(ClockAndEventCheatsTest, ShowingTheTutorialsAgainForgetsEachLessonAndWhatItPaid) {
  LaunchGame({{"TUTORIAL_GARAGE_BUY", 1}, {"TUTORIAL_GARAGE_FREE_UPGRADE", 1}, {"TUTORIAL_GARAGE_BUY_PAID", 1}});
  Spawn("{from: UI/Kit/GreenButton, UncompleteTutorials: {}}").GetComponent<UncompleteTutorials>()->OnClick();
  // The _PAID key has to go too, or a repeated lesson would still count as paid.
  for (const char* key : {"TUTORIAL_GARAGE_BUY", "TUTORIAL_GARAGE_FREE_UPGRADE", "TUTORIAL_GARAGE_BUY_PAID"}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
}

TEST_F(ClockAndEventCheatsTest, EachTapAchievesTheNextOpenMissionOfItsListUntilNoneIsLeft) {
  Content::Override("DailyMissionsUnlock", "value", "1");
  LaunchGame();
  const MissionTracker& tracker = *MissionTracker::instance();
  for (const bool daily : {true, false}) {
    SCOPED_TRACE(daily);
    const MissionTracker::Missions missions = daily ? tracker.dailyMissions() : tracker.continuousMissions();
    // With an empty list the loop below would only ever see the closing log line.
    ASSERT_FALSE(missions.empty());
    Node& node = Spawn(fmt::format("{{from: UI/Kit/GreenButton, CompleteMissionButton: {{daily: {}}}}}", daily));
    CompleteMissionButton& button = *node.GetComponent<CompleteMissionButton>();
    const auto isOpen = [](const auto& mission) { return !mission->isAchieved(); };
    // One tap more than there are missions, so that the last one always finds the list finished,
    // even if none was achieved beforehand.
    for (size_t tap = 0; tap <= missions.size(); ++tap) {
      // Found before the tap, because the button must pick this mission, the first open one in
      // list order.
      const auto open = std::ranges::find_if(missions, isOpen);
      const auto openBefore = std::ranges::count_if(missions, isOpen);
      button.OnClick();
      if (open == missions.end()) {
        EXPECT_TRUE(
            Logged(daily ? "No daily mission is left to achieve." : "No continuous mission is left to achieve."));
        break;
      }
      EXPECT_TRUE((*open)->isAchieved());
      // Exactly one mission fewer is open, so a tap never achieves several at once.
      EXPECT_EQ(std::ranges::count_if(missions, isOpen), openBefore - 1);
    }
    EXPECT_EQ(std::ranges::count_if(missions, isOpen), 0);
  }
}

// The events controller outlives the reload that the tap starts, with the event it read at the launch: without being
// told to read it again it would carry on as before.
TEST_F(ClockAndEventCheatsTest, ForcingTheEndReloadsAndEndsTheRunningEventThenLetsEventsRunAgain) {
  LaunchGame();
  SettleEvents();
  // Stands for a key left by an earlier use. The button removes it when it starts, so only a tap
  // can end an event.
  Prefs::SetInt("DEBUG_FORCE_END_EVENT", 1);
  Node& node = Spawn("{from: UI/Kit/GreenButton, ForceEndEventButton: {}}");
  RunFrames(1);
  EXPECT_FALSE(Prefs::HasKey("DEBUG_FORCE_END_EVENT")) << "a key left over ends nothing once the button starts";

  node.GetComponent<ForceEndEventButton>()->OnClick();
  // The key is set before the reload, which is how the request gets across to the reloaded scene.
  EXPECT_EQ(Prefs::GetInt("DEBUG_FORCE_END_EVENT"), 1);
  RunFrames(1);
  EXPECT_TRUE(Logged("[EventEnder] Scene reloaded."));
  // The EventEnder node removes itself when its work is done. The limit of 300 frames lets the
  // test fail instead of hanging.
  for (int frame = 0; frame < 300 && Scenes::FindNode("EventEnder"); ++frame) RunFrames();

  EXPECT_TRUE(Logged("[EventEnder] Waiting for EventsController."));
  EXPECT_TRUE(Logged("[EventsController] Event has ended. Give rewards."));
  EXPECT_TRUE(Logged("[EventEnder] State changed."));
  EXPECT_FALSE(Scenes::FindNode("EventEnder"));
  // With the key gone, the next event is not ended as well.
  EXPECT_FALSE(Prefs::HasKey("DEBUG_FORCE_END_EVENT"));
  EXPECT_FALSE(EventsController::instance()->isEventActive());
  EXPECT_FALSE(Prefs::HasKey("ENDED_EVENTS"));
}

}  // namespace
}  // namespace sv
