#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace sv {

class Driver;

/// Does what a player can do, by the same path as the window. Each action runs the frames that it takes.
/// Points are in the engine's screen space, y up.
class Hand {
 public:
  static constexpr double DRAG_SECONDS = 0.4;

  explicit Hand(Driver& driver) : driver(driver) {}

  /// These two use a finger of their own, so others may stay down meanwhile.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds = DRAG_SECONDS);

  /// Each throws a `CommandError` when the finger is not where it has to be: up, down and down.
  void Down(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Up(int finger);

  void SetKey(Key key, bool isDown);
  /// Down and up again.
  void Press(Key key);
  void Type(const std::string& text);
  /// Going to the background lifts every finger and key.
  void SetInForeground(bool isInForeground);

 private:
  Driver& driver;
};

}  // namespace sv
