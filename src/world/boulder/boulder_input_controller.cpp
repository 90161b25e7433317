/*
 * Reads touches into gestures and then keys, mouse buttons and fuel into the push state, once a
 * frame during a run. Each finger keeps its recent movements, whose sum decides between a swipe
 * and a tap. Gestures are raised as events, while the push state is left in public fields for the
 * motor to read in its fixed step.
 */
#include "world/boulder/boulder_input_controller.h"

#include <numeric>

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

constexpr size_t DRAG_FRAMES = 5;

bool IsAnyMouseButtonHeld() {
  for (int button = 0; button < Input::MOUSE_BUTTONS; ++button) {
    if (Input::IsMouseHeld(button)) return true;
  }
  return false;
}

}  // namespace

SV_COMPONENT(BoulderInputController);

void BoulderInputController::Describe(Fields& fields) {
  fields("pusherSwipeDistance", pusherSwipeDistance);
  fields("pusherTapDuration", pusherTapDuration);
  fields("pusherDoubleTapInterval", pusherDoubleTapInterval);
}

void BoulderInputController::OnCreate() { _motor = node().RequireComponent<BoulderMotor>(); }

void BoulderInputController::Update() {
  if (!StateController::IsGameRunning()) return;
  ReadGestures();
  // Gestures still work while an on-screen button owns the push state.
  if (!wasSet) ReadPush();
}

Vec2 BoulderInputController::Finger::RecentDrag() const {
  // Each axis is divided by its own side of the screen. Five moves of 54 pixels across a width of
  // 1080 make 270 / 1080 = 0.25.
  return std::accumulate(dragDistances.begin(), dragDistances.end(), Vec2(0)) / Display::size();
}

void BoulderInputController::ReadGestures() {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) {
      touchDownTime = Time::unscaledTime();
      fingers[touch.fingerId] = {touch.position, {}};
    } else if (touch.isDown()) {
      OnTouchHeld(touch);
    } else {
      // A touch that stops in another way than by ending makes no gesture. The finger is erased
      // last because `OnTouchEnded` still needs its drag.
      if (touch.phase == TouchPhase::Ended) OnTouchEnded(touch);
      fingers.erase(touch.fingerId);
    }
  }
}

void BoulderInputController::OnTouchHeld(const Touch& touch) {
  // A finger that came down before the run began starts from where it is.
  Finger& finger = fingers.try_emplace(touch.fingerId, Finger{touch.position, {}}).first->second;
  // A finger at rest adds zeros, which push its older movements out, so a swipe dies away within
  // five frames.
  finger.dragDistances.push_back(touch.position - finger.lastTouchPosition);
  finger.lastTouchPosition = touch.position;
  if (finger.dragDistances.size() > DRAG_FRAMES) finger.dragDistances.pop_front();

  const Vec2 drag = finger.RecentDrag();
  const float threshold = pusherSwipeDistance->Value();
  // At most one event is raised for a touch in a frame, and sideways comes first. With a threshold
  // of 0.1, a drag of (-0.2, -0.3) is a swipe to the left. An upward drag waits until the finger
  // is lifted.
  if (drag.x < -threshold) {
    EventSwipeLeft.Raise();
  } else if (drag.x > threshold) {
    EventSwipeRight.Raise();
  } else if (drag.y < -threshold) {
    EventSwipeDown.Raise();
  }
}

void BoulderInputController::OnTouchEnded(const Touch& touch) {
  const float now = Time::unscaledTime();
  if (fingers[touch.fingerId].RecentDrag().y > pusherSwipeDistance->Value()) {
    EventSwipeUp.Raise();
  } else if (now - touchDownTime < pusherTapDuration->Value()) {
    // The time is stored after a double tap too, so with an interval of 0.3 s, taps at 1.0, 1.2
    // and 1.4 s raise the event twice.
    if (now - lastTapTime < pusherDoubleTapInterval->Value()) EventDoubleTap.Raise();
    lastTapTime = now;
  }
}

void BoulderInputController::ReadPush() {
  const bool left = Input::IsKeyHeld(Key::Left);
  // Only the push to the right asks for fuel here; for the left the motor checks the tank itself.
  const bool right = _motor->currentFuel > 0 && (Input::IsKeyHeld(Key::Right) || IsAnyMouseButtonHeld());
  // Compares with the last frame's state, so it must come before the new one is stored. An emptied
  // tank also ends a push to the right.
  if (isPushing && !left && !right) EventTapRelease.Raise();
  isPushing = left || right;
  isReversing = left;
}

}  // namespace sv
