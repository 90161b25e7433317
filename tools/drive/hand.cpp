/*
 * Turns a player's gestures into queued input and runs frames so that the engine takes it in.
 * Down, Move and Up are the steps from which Tap and Drag are built. The places of the fingers
 * that are down live outside the class, so all hands share them.
 */
#include "hand.h"

#include <map>

#include "driver.h"
#include "engine/base/global.h"
#include "engine/device/application.h"
#include "engine/input/input.h"

namespace sv {
namespace {

constexpr int SPARE_FINGER = std::numeric_limits<int>::max();
constexpr int TAP_FRAMES = 3;

struct FingersDown : std::map<int, Vec2> {};

Vec2& PlaceOf(int finger) {
  const auto place = Global<FingersDown>().find(finger);
  if (place == Global<FingersDown>().end()) throw CommandError(fmt::format("finger {} is not down", finger));
  return place->second;
}

}  // namespace

void Hand::Tap(Vec2 point) {
  Down(SPARE_FINGER, point);
  driver.RunFrames(TAP_FRAMES - 1);
  Up(SPARE_FINGER);
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one step, so that even a drag of no duration arrives at its end.
  const int frames = std::max(1, RoundToInt(seconds / Driver::FRAME_SECONDS));
  Down(SPARE_FINGER, from);
  // Starts at 1 because Down has already touched `from`. Four frames give 0.25, 0.5, 0.75 and 1,
  // the last exactly on `to`.
  for (int frame = 1; frame <= frames; ++frame) {
    Move(SPARE_FINGER, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Up(SPARE_FINGER);
}

void Hand::Down(int finger, Vec2 point) {
  if (Application::isPaused()) throw CommandError("the game is in the background");
  // A second touch by the same finger is refused before anything is queued, and its known place
  // stays.
  if (!Global<FingersDown>().emplace(finger, point).second) {
    throw CommandError(fmt::format("finger {} is down already", finger));
  }
  Input::QueueTouch(finger, TouchPhase::Began, point);
  driver.RunFrames();
}

void Hand::Move(int finger, Vec2 point) {
  PlaceOf(finger) = point;
  Input::QueueTouch(finger, TouchPhase::Moved, point);
  driver.RunFrames();
}

void Hand::Up(int finger) {
  // The place must be read before the erase below; it is where the finger was last.
  Input::QueueTouch(finger, TouchPhase::Ended, PlaceOf(finger));
  Global<FingersDown>().erase(finger);
  driver.RunFrames();
}

void Hand::SetKey(Key key, bool isDown) {
  Input::QueueKey(key, isDown);
  driver.RunFrames();
}

void Hand::Press(Key key) {
  SetKey(key, true);
  SetKey(key, false);
}

void Hand::Type(const std::string& text) {
  Input::QueueText(text);
  driver.RunFrames();
}

void Hand::SetInForeground(bool isInForeground) {
  Application::QueueFocus(isInForeground);
  Application::QueuePause(!isInForeground);
  // After this, Up throws for a finger held before, and Down may use it afresh.
  if (!isInForeground) Global<FingersDown>().clear();
  driver.RunFrames();
}

}  // namespace sv
