#pragma once

namespace sv {

/// Turns this frame's touches and mouse wheel into the events of pointer_handlers.h. Each finger acts on its own.
class Pointers {
 public:
  /// For the engine, once a frame, before the game's updates.
  static void Dispatch();
};

}  // namespace sv
