#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace sv {

class AudioSource;
class Boulder;

/// The engine's three voices (revving, easing off and idling), mixed by throttle and spin, and the thud of a landing.
class BoulderSoundController : public Component {
 public:
  /// Lasts until the boulder's next physics step. Does nothing in a scene without a boulder.
  static void MuteEngine(bool isMuted);

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void FixedUpdate() override;
  void Update() override;

  void PlayLandSFX(float volume);
  void SetMute(bool muted);

 private:
  void FadeOut();
  void Rev();
  void FollowThrottle(float throttle);
  void SetPitches(float spin);
  void Mix(float throttle);
  void PickDecelClip();

  Ref<AudioSource> accelSound;
  Ref<AudioSource> decelSound;
  Ref<AudioSource> idleSound;
  std::vector<AudioClip> decelClips;
  std::vector<AudioClip> landSounds;
  /// The revving voice's volume by `engineVolume`.
  Curve throttleVolume;
  /// Its pitch by the spin, where 1 is 3000 degrees a second.
  Curve velocityPitch;
  /// Below this spin the revving voice jumps back from `revLimitTime` to `revResetTime`: the sound of being stuck.
  float lowVelocityThreshold = 0.1f;
  float revLimitTime = 1;
  float revResetTime = 0.2f;
  float maxVolume = 0.65f;

  Ref<Boulder> _boulder;
  float lastThrottle = 0;
  float engineVolume = 0;
  float lastTime = 0;
  float gear = 0;
  float gearextra = 0.1f;
};

}  // namespace sv
