#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace sv {

/// A test with a canvas on the default 1300x600 screen, and fingers to touch it with.
class UiTest : public EngineTest {
 protected:
  /// `children` is the YAML of the canvas's children, indented by two or more.
  void Show(const std::string& children) {
    canvas = &Spawn("from: UI/Kit/Canvas\nchildren:\n" + children);
    RunFrames();
  }

  template <class T = RectTransform>
  T& At(std::string_view path) {
    return Ref(canvas->Find(path))->RequireComponent<T>();
  }

  void ExpectBounds(std::string_view path, Vec2 min, Vec2 size) {
    const Rect bounds = At(path).screenBounds();
    EXPECT_LT(Distance(bounds.min, min) + Distance(bounds.size(), size), 0.05f)
        << path << " is at " << bounds.min.x << "," << bounds.min.y << ", " << bounds.width() << "x" << bounds.height();
  }

  void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
    Input::QueueTouch(finger, phase, point);
    RunFrames();
  }

  void Tap(Vec2 point) {
    Finger(TouchPhase::Began, point);
    Finger(TouchPhase::Ended, point);
  }

  /// Comes down and moves over ten frames, but stays down.
  void Pull(Vec2 from, Vec2 to) {
    Finger(TouchPhase::Began, from);
    for (int i = 1; i <= 10; ++i) Finger(TouchPhase::Moved, Lerp(from, to, i / 10.0f));
  }

  static inline const Vec2 CENTER{650, 300};
  Node* canvas = nullptr;
};

}  // namespace sv
