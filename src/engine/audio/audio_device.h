#pragma once

#include <AL/alc.h>

#include <map>
#include <string>

#include "engine/base/object.h"
#include "engine/base/roster.h"

namespace sv {

class AudioClip;
class Voice;

/// The sound card and the clips decoded for it. For the engine: the game uses `Audio` and `AudioSource`.
class AudioDevice : public Object {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice() override;

  bool Open();
  bool isOpen() const { return context != nullptr; }
  void SetVolume(float volume) const;

  /// The whole clip, decoded on first use and kept.
  unsigned BufferOf(const AudioClip& clip);

  /// Each is tended once a frame.
  Roster<Voice> voices;

 private:
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::string, unsigned> buffers;
};

}  // namespace sv
