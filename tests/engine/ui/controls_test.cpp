/*
 * Controls from the UI kit are spawned on a canvas, driven with queued touches and typed keys, and
 * judged by their values and by where their parts end up on the screen. Pull leaves the finger
 * down, so a test that needs the release sends Ended itself.
 */
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "ui_test.h"

namespace sv {
namespace {

using ControlsTest = UiTest;

const std::string LIST = R"(
  List:
    from: UI/Kit/ScrollList
    children:
      Viewport/Content/Row:
        RectTransform: {size: [0, 2000]}
        Image: {}
        Button: {onClick: "^Mark:Activate"}
  Mark: {active: false})";

TEST_F(ControlsTest, AFlickGlidesWhileTheGameIsPausedAndClicksNoRow) {
  Show(LIST);
  // With game time stopped, the glide can only run on unscaled time.
  Time::SetTimeScale(0);
  auto& list = At<ScrollView>("List");
  EXPECT_EQ(list.normalizedPosition(), 1);
  Pull(CENTER, CENTER + Vec2(0, 100));
  Finger(TouchPhase::Ended, CENTER + Vec2(0, 100));
  const float released = list.content().anchoredPosition().y;
  RunSeconds(4);
  EXPECT_GT(list.content().anchoredPosition().y, released + 100);
  EXPECT_EQ(list.velocity(), 0);
  // The drag began on the row's button yet must not click it. The tap below shows that the same
  // button does work.
  EXPECT_FALSE(canvas->Find("Mark")->activeSelf());
  Tap(CENTER);
  EXPECT_TRUE(canvas->Find("Mark")->activeSelf());
}

TEST_F(ControlsTest, AListSpringsBackFromBeyondItsEnd) {
  Show(LIST);
  auto& list = At<ScrollView>("List");
  list.SetNormalizedPosition(0);
  // The content's offset when its last part lines up with the viewport. The list starts at
  // normalized position 1 and ends at 0.
  const float end = list.content().height() - list.viewport().height();
  EXPECT_FLOAT_EQ(list.content().anchoredPosition().y, end);
  Pull(CENTER, CENTER + Vec2(0, 200));
  // Past the end the content resists: a pull of 200 moves it by more than 20 but less than 100.
  EXPECT_GT(list.content().anchoredPosition().y, end + 20);
  EXPECT_LT(list.content().anchoredPosition().y, end + 100);
  Finger(TouchPhase::Ended, CENTER + Vec2(0, 200));
  RunSeconds(1);
  EXPECT_FLOAT_EQ(list.content().anchoredPosition().y, end);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndAToggleFlips) {
  Show(R"(
  Slider: {from: UI/Kit/Slider, Slider: {min: 10, max: 20}}
  Toggle: {from: UI/Kit/Toggle, position: [0, 100]})");
  Tap(CENTER);
  EXPECT_FLOAT_EQ(At<Slider>("Slider").value(), 15);
  // The finger goes far past the track, so the value stops at max and the knob stays within the
  // slider.
  Pull(CENTER, {1200, 0});
  Finger(TouchPhase::Ended, {1200, 0});
  EXPECT_EQ(At<Slider>("Slider").value(), 20);
  EXPECT_EQ(At("Slider/Travel/Knob").screenBounds().max.x, At("Slider").screenBounds().max.x);

  Tap(CENTER + Vec2(0, 100));
  EXPECT_TRUE(At<Toggle>("Toggle").isOn());
  EXPECT_TRUE(canvas->Find("Toggle/Lit")->activeSelf());
}

TEST_F(ControlsTest, ATextFieldTakesWholeCharactersOnlyWhileFocused) {
  Show("  Name: {from: UI/Kit/TextField, TextField: {maxLength: 5}}");
  const auto type = [&](const std::string& keys) {
    Input::QueueText(keys);
    RunFrames();
    return At<TextField>("Name").text();
  };
  EXPECT_EQ(type("x"), "");
  Tap(CENTER);
  // The first backspace finds nothing to erase, and the last takes a whole two-byte letter.
  EXPECT_EQ(type("\bصخر\b"), "صخ");
  // The limit of 5 counts characters, not bytes: two Arabic letters and the three of the typed tag
  // fill it, and "more" is dropped.
  EXPECT_EQ(type("<b>more"), "صخ<b>");
  // A typed tag is shown as text, not obeyed.
  EXPECT_EQ(At<Label>("Name/Text").visibleText(), "صخ<b>");
  Tap({5, 5});
  EXPECT_EQ(type("\b"), "صخ<b>");
}

TEST_F(ControlsTest, ALongTextStaysInsideItsButton) {
  Show("  Buy: {from: UI/Kit/PriceButton, children: {Face/Label: {Label: {text: '1,000,000,000'}}}}");
  EXPECT_GT(At("Buy/Face/Icon").screenBounds().min.x, At("Buy").screenBounds().min.x);
  EXPECT_LT(At("Buy/Face/Label").screenBounds().max.x, At("Buy").screenBounds().max.x);
  EXPECT_FALSE(At<Label>("Buy/Face/Label").overflows());
}

}  // namespace
}  // namespace sv
