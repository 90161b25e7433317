#pragma once

#include <string>
#include <vector>

#include "core/pool/particle_pool.h"
#include "engine/scene/component.h"

namespace sv {

class ParticleSystem;

/// Beside a particle system: a sound when its particles grow in number, and one when they shrink, at a random pitch.
/// A pooled effect starts afresh each time it is reused.
class ParticleSoundPlayer : public Component, public IPoolResettable {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  std::vector<std::string> birthSounds;
  bool playOnlyOnFirstBirth = true;
  std::vector<std::string> deathSounds;
  bool playOnlyOnFirstDeath = true;

  Ref<ParticleSystem> _particles;
  int _currentNumberOfParticles = 0;
  bool _hasPlayedBirth = false;
  bool _hasPlayedDeath = false;
};

}  // namespace sv
