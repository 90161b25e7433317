/*
 * Exercises small interface helpers one at a time, mostly by building a node tree from text,
 * acting on a component and reading the result after some frames. The tests share the canvas that
 * Show fills, and At reaches a component on it by path. Several set the display size or density
 * first, because the expected numbers follow from it.
 */
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"
#include "ui/animators/call_to_action_animator.h"
#include "ui/animators/ui_animator_helper.h"
#include "ui/fitting/dpi_helper.h"
#include "ui/fitting/orientation_listener.h"
#include "ui/tutorials/hand_animator.h"
#include "ui/widgets/boulder_overlay.h"
#include "ui/widgets/movable_parent_mask.h"

namespace sv {

namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, TheLastEntryAboveTheAspectSizesTheCamera) {
  // An entry applies while its maxAspect is strictly above the aspect, and the last such entry
  // wins. At 0.4 both apply, giving 7; at 0.5 only the first does, giving 6; at 1.0 none does and
  // the camera keeps its 9.
  const std::tuple<int, int, float> cases[] = {{400, 1000, 7}, {500, 1000, 6}, {1000, 1000, 9}};
  for (const auto& [width, height, size] : cases) {
    Display::SetSize(width, height);
    Node& camera = Spawn(
        "Camera: {size: 9}\nCameraAspectSizer: {settings: [{maxAspect: 0.8, size: 6}, {maxAspect: 0.5, size: 7}]}");
    RunFrames();
    EXPECT_EQ(camera.RequireComponent<Camera>().orthographicSize(), size) << width;
  }
}

TEST_F(WidgetsTest, ADragIsMeasuredInCentimetres) {
  // At 100 dots per inch, 50 / 100 * 2.54 = 1.27.
  EXPECT_FLOAT_EQ(DPIHelper::ConvertScreenToCM(50), 1.27f);
  Display::SetDpi(400);
  // The limit lies between these two: at 400 dots per inch, 79 pixels are about 0.502 cm and 78
  // about 0.495 cm.
  EXPECT_TRUE(DPIHelper::IsDrag({0, 79}));
  EXPECT_FALSE(DPIHelper::IsDrag({0, 78}));
}

TEST_F(WidgetsTest, ATurnOfTheScreenIsAnnouncedOnce) {
  Show("  Root: {OrientationListener: {}}");
  int turns = 0;
  OrientationListener::eventOrientationChanged().Subscribe(canvas, [&](ScreenOrientation) { ++turns; });
  // Makes the window taller than wide; the wait leaves time for a repeated announcement to show
  // up.
  Display::SetSize(600, 1300);
  RunSeconds(1.2);
  EXPECT_EQ(turns, 1);
}

TEST_F(WidgetsTest, TheBackKeyPressesTheHighestButtonThatIsNotCovered) {
  Spawn("Camera: {}");
  // Covered has the highest number but lies under Lid, so 10 wins over 5. Low must also survive
  // the second frame, since one press works one button.
  canvas = &Spawn(R"(
from: UI/Kit/Canvas
Canvas: {mode: Camera}
children:
  Low: {from: UI/Kit/Button, position: [-300, 0], BackButtonTrigger: 5, Button: {onClick: ".:Deactivate"}}
  High: {from: UI/Kit/Button, BackButtonTrigger: 10, Button: {onClick: ".:Deactivate"}}
  Covered: {from: UI/Kit/Button, position: [300, 0], BackButtonTrigger: 20, Button: {onClick: ".:Deactivate"}}
  Lid: {RectTransform: {size: 50}, position: [300, 0], Image: {}})");
  RunFrames();
  Input::QueueKey(Key::Escape, true);
  RunFrames(2);
  EXPECT_TRUE(canvas->Find("Low")->activeSelf());
  EXPECT_FALSE(canvas->Find("High")->activeSelf());
  EXPECT_TRUE(canvas->Find("Covered")->activeSelf());
}

TEST_F(WidgetsTest, AFillMaskSlidesOverChildrenThatStayPut) {
  Show("  Mask: {RectTransform: {size: [200, 20]}, MovableParentMask: {}, children: {Fill: {Image: {}}}}");
  // At a quarter the mask moves left by 200 * 0.75 = 150, from 550 to 400. The fill is moved back
  // by as much, and 50 of its 200 units stay within the mask.
  At<MovableParentMask>("Mask").SetFillAmount(0.25f);
  ExpectBounds("Mask", {400, 290}, {200, 20});
  ExpectBounds("Mask/Fill", {550, 290}, {200, 20});
}

TEST_F(WidgetsTest, AnOverlayShownTwiceRestoresTheFirstColours) {
  Show("  Slots: {CanvasGroup: {}, Image: {}}\n  Overlay: {BoulderOverlay: {groupsToDisable: [../Slots]}}");
  auto& overlay = At<BoulderOverlay>("Overlay");
  overlay.Show(false);
  // If the second Show saved the colours again, it would save the disabled ones, and Hide would
  // bring those back instead of white.
  overlay.Show(true);
  EXPECT_EQ(At<Image>("Slots").color(), overlay.disabledColor);
  overlay.Hide();
  EXPECT_EQ(At<Image>("Slots").color(), Color::White());
  EXPECT_TRUE(At<CanvasGroup>("Slots").interactable());
}

TEST_F(WidgetsTest, AMissingVideoDoesNotLeaveItsBlockerUp) {
  Show(
      "  Video: {VideoPlayer: {}, VideoLoader: {resourcePath: Videos/none, loadingBlocker: ./Wait}, children: {Wait: "
      "{}}}");
  RunFrames(2);
  // The blocker has to come down on failure too, or it would wait for a video that never loads.
  EXPECT_FALSE(canvas->Find("Video/Wait")->activeSelf());
  EXPECT_TRUE(Logged("Videos/none"));
}

TEST_F(WidgetsTest, ACallToActionStartedTwiceStillStops) {
  Show("  Button: {CallToActionAnimator: {type: Rotate, amount: 20, repeatDelay: 0}}");
  auto& animator = At<CallToActionAnimator>("Button");
  // Should an earlier run go on beside this one, StopAnimation would end only one of them and the
  // button would keep turning.
  animator.StartAnimation();
  RunFrames(4);
  EXPECT_GT(animator.transform().localRotation(), 5);
  animator.StopAnimation();
  RunFrames(4);
  EXPECT_EQ(animator.transform().localRotation(), 0);
}

TEST_F(WidgetsTest, AFadeOfNoDurationArrivesAtOnce) {
  Show("  Group: {CanvasGroup: {}}");
  auto& group = At<CanvasGroup>("Group");
  // No frame runs before the check, so the routine must set the final alpha in its first step,
  // without dividing by the zero duration.
  group.StartRoutine(UIAnimatorHelper::FadeCanvas(group, 0.25f, 0));
  EXPECT_EQ(group.alpha(), 0.25f);
}

TEST_F(WidgetsTest, TheHandHoldsForTwoSecondsBetweenItsEvents) {
  Show("  Hand: {from: UI/Widgets/Hand, HandAnimator: TapAndHold}");
  std::vector<float> times;
  auto& hand = At<HandAnimator>("Hand");
  for (Event<>* event : {&hand.EventTapStart, &hand.EventTapEnd})
    event->Subscribe(&hand, [&] { times.push_back(Time::time()); });
  RunSeconds(3);
  // Both events write to one list, so three seconds hold a start, its end two seconds later, and
  // the start of the next round.
  ASSERT_EQ(times.size(), 3);
  EXPECT_NEAR(times[1] - times[0], 2, 0.04);
}

}  // namespace

}  // namespace sv
