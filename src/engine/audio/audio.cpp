/*
 * Keeps the listener volume and a list of started sounds in one global state, apart from the
 * device, so both work in a silent game. Sources report each start through `NoteStarted`, and
 * `TakeStarted` empties the list.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace sv {
namespace {

constexpr size_t MAX_REMEMBERED = 4096;

struct AudioState {
  float listenerVolume = 1;
  std::vector<StartedSound> started;
};

}  // namespace

bool Audio::OpenDevice() {
  if (!Global<AudioDevice>().Open()) {
    Log::Warning("There is no sound device, so the game is silent");
    return false;
  }
  // A volume set before the device opened was only stored, so it is passed on now.
  SetListenerVolume(listenerVolume());
  return true;
}

float Audio::listenerVolume() { return Global<AudioState>().listenerVolume; }

void Audio::SetListenerVolume(float volume) {
  Global<AudioState>().listenerVolume = Clamp01(volume);
  Global<AudioDevice>().SetVolume(listenerVolume());
}

std::vector<StartedSound> Audio::TakeStarted() { return std::exchange(Global<AudioState>().started, {}); }

void Audio::NoteStarted(const AudioClip& clip, float pitch) {
  std::vector<StartedSound>& started = Global<AudioState>().started;
  // Drops the older half in one go, so an untaken list stays bounded: sound 4097 erases 2048 and
  // leaves 2049, itself included.
  if (started.size() == MAX_REMEMBERED) started.erase(started.begin(), started.begin() + MAX_REMEMBERED / 2);
  started.push_back({clip, pitch});
}

}  // namespace sv
