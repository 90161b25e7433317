#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class BoulderMotor;
class FloatVariable;
struct Touch;

/// Turns keys and fingers into the boulder's push state and into gestures, while a run is on. Gestures are timed in
/// real seconds, so slow motion does not change them.
class BoulderInputController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  bool isPushing = false;
  bool isReversing = false;
  /// An on-screen button owns the two above.
  bool wasSet = false;

  /// A finger was lifted after a flick upwards.
  Event<> EventSwipeUp;
  /// These three repeat in every frame for as long as the swipe lasts.
  Event<> EventSwipeDown;
  Event<> EventSwipeRight;
  Event<> EventSwipeLeft;
  Event<> EventDoubleTap;
  /// A push by key, mouse or bare finger has ended.
  Event<> EventTapRelease;

 private:
  struct Finger {
    /// The sum of `dragDistances`, in shares of the screen.
    Vec2 RecentDrag() const;

    Vec2 lastTouchPosition{0};
    /// Its movement in each of the last few frames, in pixels.
    std::deque<Vec2> dragDistances;
  };

  void ReadGestures();
  void OnTouchHeld(const Touch& touch);
  void OnTouchEnded(const Touch& touch);
  void ReadPush();

  /// A share of the screen's width or height.
  std::shared_ptr<FloatVariable> pusherSwipeDistance;
  std::shared_ptr<FloatVariable> pusherTapDuration;
  std::shared_ptr<FloatVariable> pusherDoubleTapInterval;

  Ref<BoulderMotor> _motor;
  std::map<int, Finger> fingers;
  float touchDownTime = 0;
  float lastTapTime = -UNLIMITED;
};

}  // namespace sv
