#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class AudioSource;
class Body;
class ParticleSystem;

/// The heavy ball of the scene Test/Proving. It sets off at `launchVelocity`, give or take up to `launchSpread` along
/// each axis, so that each seed plays the ground differently. Whatever it strikes hard enough throws pieces and sounds:
/// a collider tagged "Crate" splinters, any other but the hill bursts into bits.
class ProvingBall : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnTouched(const Contact& contact) override;

 private:
  void Strike(const std::vector<AudioClip>& sounds, ParticleSystem* effect, double& lastSound, Vec2 point, float speed);

  Vec2 _launchVelocity{0};
  float _launchSpread = 0;
  /// Metres a second; anything slower only touches.
  float _minImpactSpeed = 3;
  /// At this speed an impact is as loud as it gets.
  float _loudImpactSpeed = 15;
  /// Seconds between two sounds of one kind, so that a stack that goes down at once is not forty sounds.
  float _soundGap = 0.07f;
  /// Particles from the slowest impact to the loudest.
  Vec2 _pieces{4, 12};
  std::vector<AudioClip> _crateSounds;
  std::vector<AudioClip> _otherSounds;
  Ref<ParticleSystem> _splinters;
  Ref<ParticleSystem> _bits;
  Ref<AudioSource> audio;

  double lastCrateSound = -1, lastOtherSound = -1;
};

}  // namespace sv
