/*
 * Switches screens and plays transitions on simulated time, checking when each run ends and how
 * often it reports. A switch keeps input blocked until its transition calls back or a safety timer
 * gives up on it. The tests of single transitions bypass the switch and hand their callback
 * straight to the Play methods. Others change the window size or stop the time scale to see that
 * positions and the cover still come out right.
 */
#include "engine/device/display.h"
#include "engine/ui/rect_transform.h"
#include "ui/interface_test.h"
#include "ui/transitions/move_transition.h"
#include "ui/transitions/screen_transition.h"
#include "ui/transitions/whole_screen_transition.h"

namespace sv {

namespace {

using ScreensTest = InterfaceTest;

TEST_F(ScreensTest, ASwitchBlocksInputAndDropsOtherRequests) {
  int switches = 0;
  ui().EventAnimationComplete.Subscribe(&ui(), [&] { ++switches; });
  // This request starts no animation and must not be counted, so the total below stays at 1.
  ui().SetActiveScreen(ScreenType::SagaMap);
  EXPECT_FALSE(ui().isAnimating());

  ui().SetActiveScreen(ScreenType::MainGarage);
  // Arrives during the switch to MainGarage and is dropped, not queued: MainGarage is still the
  // active screen after 1.5 seconds.
  ui().SetActiveScreen(ScreenType::Result);
  EXPECT_TRUE(IsInputBlocked());
  RunSeconds(1.5);
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(ui().currentActiveScreen, ScreenType::MainGarage);
  EXPECT_EQ(ui().GetPreviousUI1Step(), "hub_main");
  EXPECT_FALSE(ui().FindScreen(ScreenType::SagaMap)->node().activeSelf());
  EXPECT_FALSE(IsInputBlocked());
}

TEST_F(ScreensTest, ATransitionThatNeverReportsIsEndedByTheSafetyTimer) {
  ui().SetActiveScreen(ScreenType::MainGarage);
  RunFrames(3);
  // Cancelling stops the animation without its report, which leaves only the timer to lift the
  // block. The two waits place its end between 9 and about 10.1 seconds.
  ui().FindScreen(ScreenType::MainGarage)->transition->CancelAnimation();
  RunSeconds(9);
  EXPECT_TRUE(IsInputBlocked());
  RunSeconds(1.1);
  EXPECT_FALSE(IsInputBlocked());
  EXPECT_FALSE(ui().isAnimating());
}

TEST_F(ScreensTest, AnInterruptedTransitionReportsOnlyItsLatestRun) {
  ITransition& transition = *ui().FindScreen(ScreenType::SagaMap)->transition;
  std::string reports;
  // Each later Play call replaces the run before it, and the callback of the replaced run is
  // discarded rather than called.
  transition.PlayShowAnimation([&] { reports += "first "; });
  RunFrames(3);
  transition.PlayHideAnimation([&] { reports += "hide "; });
  RunFrames(3);
  transition.PlayShowAnimation([&] { reports += "last"; });
  RunSeconds(1.5);
  EXPECT_EQ(reports, "last");
}

TEST_F(ScreensTest, EntriesThatAllReportAtOnceEndTheRunOnce) {
  // A has its animation disabled and B has no entries, so both report while the entries are still
  // being started. Ending the run whenever nothing seems pending could report once after A and
  // again after B.
  Node& screen = Spawn(R"(
ScreenTransition: {showTransitions: [{transition: ^A, playShow: true}, {transition: ^B}]}
children:
  A: {Image: {}, AlphaTransition: {animationEnabled: false}}
  B: {ScreenTransition: {}})");
  int reports = 0;
  screen.RequireComponent<ScreenTransition>().PlayShowAnimation([&] { ++reports; });
  EXPECT_EQ(reports, 1);
}

TEST_F(ScreensTest, ASlideFollowsTheSizeOfTheWindow) {
  // The offset is scaled by the window and then turned: at a height of 600, (0, -600) turned by 90
  // degrees is (600, 0), which moves the corner from x 1300 to 1900.
  Node& badge = Spawn(R"(
RectTransform: {anchor: TopRight, size: 10}
MoveTransition: {viewportStartPositionOffset: [0, -1], startOffsetAngle: 90})",
                      {.parent = &ui().node()});
  auto& slide = badge.RequireComponent<MoveTransition>();
  const auto corner = [&] { return RectTransform::Of(badge)->screenBounds().max; };
  slide.SetTransformHidden();
  EXPECT_LT(Distance(corner(), {1900, 600}), 0.5f);

  Display::SetSize(800, 500);
  RunFrames();
  // The start has to be worked out anew for the resized window: 800 + 500 = 1300. One kept from
  // before would be wrong.
  slide.PlayShowAnimation({});
  EXPECT_LT(Distance(corner(), {1300, 500}), 0.5f);
  RunSeconds(0.4);
  EXPECT_LT(Distance(corner(), {800, 500}), 0.5f);
}

TEST_F(ScreensTest, TheCoverLiftsWhileTimeStands) {
  auto& cover = *Scenes::Find<WholeScreenTransition>();
  EXPECT_FALSE(cover.isBlocking());
  Time::SetTimeScale(0);
  cover.Block(true);
  cover.PlayUnblockAnimation();
  // The cover still blocks after 0.2 seconds and is gone by 0.5, though scaled time doesn't move.
  RunSeconds(0.2);
  EXPECT_TRUE(cover.isBlocking());
  RunSeconds(0.3);
  EXPECT_FALSE(cover.isBlocking());
}

TEST_F(ScreensTest, OnlyTheSpecialTierHasTheLastColour) {
  // Ordinary tiers are clamped to the range 0 to 4, while 1000 has a colour outside it.
  EXPECT_EQ(ui().GetTierColor(9), ui().GetTierColor(4));
  EXPECT_EQ(ui().GetTierColor(-3), ui().GetTierColor(0));
  EXPECT_NE(ui().GetTierColor(1000), ui().GetTierColor(9));
}

}  // namespace

}  // namespace sv
