#pragma once

#include "engine/scene/component.h"

namespace sv {

class ParticleSystem;

/// Lets the particle system beside it emit while the jump recharges.
class JumpDisplay : public Component {
 public:
  void OnCreate() override;
  void Update() override;

 private:
  Ref<ParticleSystem> particles;
};

}  // namespace sv
