/*
 * Feeds key, mouse and touch events into Input's queue and checks what the following frames
 * report. Queued events take effect when BeginFrame is called, and a press and release of the same
 * key or button come out in separate frames. Each test therefore queues first and then alternates
 * BeginFrame with its checks, so the number of BeginFrame calls is part of what is tested.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace sv {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AKeyTappedBetweenTwoFramesIsHeldForOne) {
  Input::QueueKey(Key::Escape, true);
  // A second press with no release between adds no frame: the three events give one frame held and
  // one let go.
  Input::QueueKey(Key::Escape, true);
  Input::QueueKey(Key::Escape, false);

  Input::BeginFrame();
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
  EXPECT_TRUE(Input::IsKeyHeld(Key::Escape));
  Input::BeginFrame();
  EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
  EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));
}

TEST_F(InputTest, AQuickDoubleClickIsTwoWholeTouches) {
  for (const bool isDown : {true, false, true, false}) Input::QueueMouseButton(0, isDown, {10, 20});

  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    Input::BeginFrame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, phase);
    EXPECT_EQ(Input::WasMousePressed(0), phase == TouchPhase::Began);
    EXPECT_EQ(Input::WasMouseReleased(0), phase == TouchPhase::Ended);
  }
  Input::BeginFrame();
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, AFingerBeginsWhereItLandedAndItsMovesAddUp) {
  Input::QueueTouch(7, TouchPhase::Began, {100, 100});
  Input::QueueTouch(7, TouchPhase::Moved, {110, 100});
  Input::QueueTouch(7, TouchPhase::Moved, {130, 90});

  Input::BeginFrame();
  EXPECT_EQ(Input::touches()[0].position, Vec2(100, 100));
  Input::BeginFrame();
  // Both moves fall into one frame, and their delta counts from the landing point: (10, 0) + (20,
  // -10) = (30, -10).
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(Input::touches()[0].delta, Vec2(30, -10));
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 90));
  Input::BeginFrame();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touches()[0].delta, Vec2(0));
}

TEST_F(InputTest, ButtonZeroIsHeldUntilTheLastFingerLifts) {
  Input::QueueTouch(50, TouchPhase::Began, {});
  Input::QueueTouch(60, TouchPhase::Began, {});
  Input::QueueTouch(50, TouchPhase::Ended, {});
  for (int frame = 0; frame < 3; ++frame) Input::BeginFrame();
  EXPECT_TRUE(Input::IsMouseHeld(0));
  ASSERT_EQ(Input::touches().size(), 1u);
  // The id is 1, not the 60 that was queued, and the first finger's lift does not renumber it.
  EXPECT_EQ(Input::touches()[0].fingerId, 1);

  Input::QueueTouch(60, TouchPhase::Ended, {});
  Input::BeginFrame();
  EXPECT_TRUE(Input::WasMouseReleased(0));
}

TEST_F(InputTest, LosingTheWindowLetsGoOfEverything) {
  Input::QueueKey(Key::Right, true);
  Input::QueueMouseButton(1, true, {});
  Input::QueueMouseButton(0, true, {});
  Input::QueueReleaseAll();
  // The press of button 0 comes out in the first frame, so its cancelled touch is looked for in
  // the second.
  Input::BeginFrame();
  Input::BeginFrame();

  EXPECT_FALSE(Input::IsKeyHeld(Key::Right) || Input::IsMouseHeld(0) || Input::IsMouseHeld(1));
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace sv
