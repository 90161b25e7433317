#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer/hit_test.h"

namespace sv {

class EventSystemExtensions {
 public:
  /// Whether the pointer is on the interface rather than on the world.
  static bool IsTouchOverUIObject() { return HitTest::TopmostAt(Input::mousePosition()) != nullptr; }
};

}  // namespace sv
