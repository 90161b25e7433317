#pragma once

#include "engine/scene/component.h"

namespace sv {

class LevelSegment;

/// A placeholder in a level segment that puts its object there when the segment initialises, and then goes.
class InstantiateOnStart : public Component {
 public:
  /// The object that it placed, or null. `segment` may be null outside a level.
  virtual Node* InstantiateObject(LevelSegment* segment) = 0;
};

}  // namespace sv
