#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class AudioSource;

/// Plays the game's sounds by name and picks its music. The first one made lives for the whole launch; without one,
/// the static operations only warn.
class SoundManager : public Component {
 public:
  static constexpr std::string_view SOUND_ENABLED_KEY = "SOUND_ENABLED";
  /// One sound more than this cuts off the oldest.
  static constexpr int MAX_SOURCES = 32;
  /// What a closing popup puts the music back to.
  static constexpr float MUSIC_VOLUME = 0.7f;

  struct AudioItem {
    void Describe(Fields& fields);

    /// When left out, the clip's.
    std::string name;
    AudioClip audioClip;
    float volume = 1;
  };

  static Ref<SoundManager> Instance();
  /// The player's sound setting.
  static bool isEnabled();
  static Event<bool>& OnEnableStateChanged();
  /// Whether the menu track is the one last started. Set it to have the next run start a game track.
  static bool wasMenu();
  static void SetWasMenu(bool wasMenu);

  /// At pitch 1, or at random between 0.8 and 1.2. An unknown name is logged.
  static void PlaySound(std::string_view name, bool randomPitch);
  static void PlaySound(std::string_view name, float pitch);
  static void PlayRandomSound(std::span<const std::string> names, bool randomPitch);
  // Each family keeps a short gap between its sounds, and drops those that come too soon.
  static void PlayRandomZombieSound();
  static void PlayRandomSquishSound();
  static void PlayRandomZapSound();
  static void PlayRandomStabSound();

  static void PlayMusic(std::string_view name, bool looped);
  static void PlayRandomMusic(bool looped);
  /// Until the next track starts.
  static void SetMusicVolume(float vol);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  void PlaySound(const AudioClip& clip, float pitch, float volume);
  /// Null, with an error in the log, when there is none.
  const AudioItem* FindAudioItem(std::string_view nameItem) const;
  const std::vector<AudioItem>& items() const { return audioItems; }
  void ToggleSounds();
  /// Silences everything, for the time in the background.
  void MuteAudio();
  void UnmuteAudio();

 private:
  struct Family {
    std::string_view prefix;
    int count;
    float minGap, maxGap;
    float earliestTime = 0;
  };

  static void PlayFrom(Family SoundManager::*member);
  void FollowSlowMotion();
  void FollowGameState(bool forceStart);

  std::vector<AudioItem> audioItems;
  Ref<AudioSource> audioSourceMusic;

  std::array<Ref<AudioSource>, MAX_SOURCES> audioSources;
  int currentAudioSourceIndex = 0;
  bool _isMuted = false;
  float _preMuteAudio = 1;
  Family zombies{"zombie_", 8, 0.1f, 0.3f};
  Family squishes{"smash", 5, 0.05f, 0.2f};
  Family zaps{"zap", 4, 0.1f, 0.2f};
  Family stabs{"stab", 3, 0.1f, 0.2f};
};

}  // namespace sv
