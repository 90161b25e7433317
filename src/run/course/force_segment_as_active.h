#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Beside a `LevelSegment`: switches it on and fills it at the start, however far away the boulder is. The culling
/// takes over afterwards.
class ForceSegmentAsActive : public Component {
 public:
  void Start() override;
};

}  // namespace sv
