#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sv {

class ParticleSystem;

/// A pane of glass across the hill that shatters at the first touch of the boulder or its lance.
class GlassWall : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEntered(Collider& other) override { TryBreak(other); }
  void OnTouched(const Contact& contact) override;

  void FireParticles();

  bool broke = false;
  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<std::string> hitSounds{"icehit1", "icehit2", "icehit3"};

 private:
  void TryBreak(const Collider& other);
};

}  // namespace sv
