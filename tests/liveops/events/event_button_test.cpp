#include "liveops/events/event_button.h"

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/content/content.h"
#include "engine/text/label.h"
#include "garage/screen/garage_screen.h"
#include "liveops/events/event_info_popup.h"
#include "liveops/events/events_controller.h"
#include "map/saga_map_screen.h"
#include "support/game_test.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {
namespace {

class EventButtonTest : public GameTest {
 protected:
  static Node& hub() { return UIController::instance()->screenSagaMap<SagaMapScreen>()->node(); }
  static EventButton& button() { return *hub().Find("Content/Event/Enter")->GetComponent<EventButton>(); }
  static bool IsInputBlocked() { return UIController::instance()->node().Find("InputBlocker")->activeSelf(); }
};

TEST_F(EventButtonTest, TheHubShowsItOnceTheEventsLevelIsUnlocked) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3]"}});
  RunSeconds(1);
  EXPECT_FALSE(button().node().activeSelf());
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4]"}});
  RunSeconds(1);
  EXPECT_TRUE(button().node().activeSelf());
}

// Offline the load never answers: the button gives input back at its time-out, and shows and opens nothing.
TEST_F(EventButtonTest, WithoutAnAnswerTheWaitEndsAtItsTimeOutWithNothingShown) {
  isOnline = false;
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4]"}});
  RunSeconds(2);
  button().OnClick();
  EXPECT_TRUE(button().isWaiting());
  EXPECT_TRUE(IsInputBlocked());
  EXPECT_TRUE(Logged("Event Loaded: False > False"));
  RunSeconds(7);
  EXPECT_TRUE(IsInputBlocked()) << "the wait lasts its time-out";
  RunSeconds(1.5);
  EXPECT_FALSE(button().isWaiting());
  EXPECT_FALSE(IsInputBlocked());
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::SagaMap);
  EXPECT_EQ(PopupController::instance()->numActivePopups(), 0);
  EXPECT_FALSE(StateController::isEventMode());
}

// Tapped before the event has loaded, the button waits for the controller; its answer gives input back and opens the
// event's garage.
TEST_F(EventButtonTest, AnAnswerDuringTheWaitOpensTheEventsGarage) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4]"}});
  const EventsController& events = *EventsController::instance();
  ASSERT_FALSE(events.isEventActive()) << "the launch has not decided on the event yet";
  button().OnClick();
  EXPECT_TRUE(Logged("Blocking Input"));
  EXPECT_TRUE(button().isWaiting());
  EXPECT_TRUE(IsInputBlocked());
  SettleEvents();
  EXPECT_FALSE(button().isWaiting());
  EXPECT_TRUE(StateController::isEventMode());
  RunSeconds(1);
  EXPECT_FALSE(IsInputBlocked());
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::EventGarage);
}

// A wait that runs out exactly at 0 is over as well: the screen is not held for good.
TEST_F(EventButtonTest, AWaitOfNothingGivesInputBackAtOnce) {
  Content::Override("EventLoadingTimeout", "value", "0");
  isOnline = false;
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4]"}});
  RunSeconds(2);
  button().OnClick();
  EXPECT_FALSE(button().isWaiting());
  RunFrames(2);
  EXPECT_FALSE(IsInputBlocked());
}

TEST_F(EventButtonTest, TheFailureMessageNamesTheMissingEvent) {
  LaunchGame();
  RunSeconds(1);
  button().ShowFailedToLoadPopup();
  GenericTextPopup& popup = *PopupController::instance()->genericTextPopup();
  EXPECT_TRUE(popup.isOpen());
  EXPECT_EQ(popup.node().Find("Panel/Title/Label")->GetComponent<Label>()->text(), "EVENT UNAVAILABLE");
  EXPECT_EQ(popup.node().Find("Panel/Content/Description")->GetComponent<Label>()->text(), "NO CONNECTION");
}

// The service runs its weekly event from the first launch: the button enters it, and the event garage introduces it
// once, until the next start of the event.
TEST_F(EventButtonTest, ItOpensTheEventGarageInEventModeWhichIntroducesTheEventOnce) {
  LaunchGame({{"UNLOCKED_LEVELS", "[1,2,3,4]"}});
  RunSeconds(3);
  ASSERT_TRUE(EventsController::instance()->isEventActive());
  EXPECT_EQ(SaveController::GetInt(EventsController::HAS_SHOWN_EVENT_INFO_KEY), 0);
  button().OnClick();
  EXPECT_TRUE(StateController::isEventMode());
  EXPECT_FALSE(button().isWaiting());
  RunSeconds(2);
  EXPECT_EQ(UIController::instance()->currentActiveScreen, ScreenType::EventGarage);

  GarageScreen& garage = *UIController::instance()->screenEventGarage();
  EXPECT_TRUE(garage.IntroduceEvent());
  EXPECT_TRUE(PopupController::instance()->eventInfoPopup()->isOpen());
  EXPECT_EQ(SaveController::GetInt(EventsController::HAS_SHOWN_EVENT_INFO_KEY), 1);
  EXPECT_FALSE(garage.IntroduceEvent()) << "once";
}

}  // namespace
}  // namespace sv
