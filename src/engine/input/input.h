#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace sv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. It is `Began` for a whole frame, and `Ended` or `Canceled` for a later one.
struct Touch {
  /// The lowest number that was free when the finger came down.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Movement since the last frame.
  Vec2 delta{0};

  bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// Keys, mouse and fingers as they stand in this frame. Positions are pixels from the bottom left of the screen.
///
/// The left mouse button is also a finger, and any finger also holds mouse button 0, so code that reads only one of
/// the two works with both.
class Input {
 public:
  static constexpr int MOUSE_BUTTONS = 3;

  static bool IsKeyHeld(Key key);
  /// Only in the frame in which it happened. A held key does not repeat.
  static bool WasKeyPressed(Key key);

  /// Buttons are 0 (left), 1 (right) and 2 (middle).
  static bool IsMouseHeld(int button);
  static bool WasMousePressed(int button);
  static bool WasMouseReleased(int button);
  /// Follows the oldest finger while there is one.
  static Vec2 mousePosition();
  /// Notches turned in this frame; away from the player is +y.
  static Vec2 mouseWheel();

  /// Oldest first. Valid until the next frame.
  static std::span<const Touch> touches();

  /// What was typed in this frame, as UTF-8. Backspace is '\b' and Return is '\n', and both repeat.
  static const std::string& typedText();

  // What the window or the driver saw. It takes effect in order with the next frame, except that whatever would undo
  // a press or release within one frame waits for the frame after, so that no quick tap is lost.

  static void QueueKey(Key key, bool isDown);
  static void QueueText(std::string text);
  static void QueueMouseButton(int button, bool isDown, Vec2 position);
  static void QueueMouseMove(Vec2 position);
  static void QueueMouseWheel(Vec2 notches);
  /// `source` tells the fingers apart and is not negative. A move or end of a finger that is not down is dropped.
  static void QueueTouch(int64_t source, TouchPhase phase, Vec2 position);
  /// Lets go of every key and cancels every finger: their releases will go to another window.
  static void QueueReleaseAll();

  /// For the engine: takes in what is queued.
  static void BeginFrame();
};

}  // namespace sv
