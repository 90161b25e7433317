#pragma once

#include <list>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace sv {

/// Plays clips, equally loud wherever its node is. Disabling it stops them, and while disabled it starts none.
///
/// `isPlaying` and `time` follow the unscaled clock and not the device, so they are the same in a silent game. The time
/// scale has no effect: slow a sound down with its pitch.
class AudioSource : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static constexpr float MAX_PITCH = 3;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Goes on after `Pause` or from where `SetTime` put it, and otherwise starts from the beginning.
  void Play();
  /// Plays a clip over whatever else is playing. It follows this source's settings, but never loops.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Pause();
  /// Also ends the one-shots.
  void Stop();
  /// Of `clip()`; one-shots do not count.
  bool isPlaying() const;

  /// Seconds into the clip; 0 once it has ended.
  float time() const;
  void SetTime(float seconds);

  const AudioClip& clip() const { return _clip; }
  /// Another clip stops the one that is playing.
  void SetClip(const AudioClip& clip);
  /// 0 to 1.
  float volume() const { return _volume; }
  void SetVolume(float volume);
  /// The speed, 0 to `MAX_PITCH`.
  float pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool loop() const { return _loop; }
  void SetLoop(bool loop);
  /// A muted clip plays on, unheard.
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  /// Keeps the device's own processing, such as virtual surround, off this source.
  void SetBypassEffects(bool bypass);

 private:
  struct OneShot {
    Voice voice;
    float volumeScale;
  };

  double Position() const;
  void MoveTo(double seconds, bool isMoving);
  void StopClip();
  Voice::Settings ClipSettings() const;
  Voice::Settings OneShotSettings(const OneShot& oneShot) const;

  AudioClip _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _bypassEffects = false;
  bool _playOnEnable = false;

  /// Where the clip stood at one moment, and how it has moved since.
  struct Playhead {
    double Travelled() const;

    double seconds = 0;
    double since = 0;
    float speed = 0;
    bool loops = false;
    bool isMoving = false;
  } playhead;
  Voice voice;
  std::list<OneShot> oneShots;
};

}  // namespace sv
