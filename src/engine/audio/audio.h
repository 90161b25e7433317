#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace sv {

struct StartedSound {
  AudioClip clip;
  float pitch;
};

/// Sound as a whole. The game behaves the same whether or not anything is heard.
class Audio {
 public:
  /// Makes the game audible for this launch. Without a device it logs a warning, answers false and stays silent.
  static bool OpenDevice();

  /// Scales everything that is heard, 0 to 1.
  static float listenerVolume();
  static void SetListenerVolume(float volume);

  /// The sounds started since the last call, oldest first; of a great many, only the latest.
  static std::vector<StartedSound> TakeStarted();

 private:
  friend class AudioSource;

  static void NoteStarted(const AudioClip& clip, float pitch);
};

}  // namespace sv
