#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Marks an effect that is being tuned. There is no editor to pause, so `Pause` does nothing.
class ParticleStaging : public Component {
 public:
  void Pause() {}
};

}  // namespace sv
