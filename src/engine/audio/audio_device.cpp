/*
 * Owns the OpenAL device, its context and the buffers of fully decoded clips, keyed by file path.
 * Opening also subscribes to the frame's end, where the voices in the roster are tended.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/engine.h"

namespace sv {

// Buffers go while their context is still current; the context is released before it is destroyed,
// and the device closes last.
AudioDevice::~AudioDevice() {
  if (context) {
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

bool AudioDevice::Open() {
  if (isOpen()) return true;
  // A device left from an attempt that got no context is used again.
  if (!device) device = alcOpenDevice(nullptr);
  if (device) context = alcCreateContext(device, nullptr);
  if (!context) return false;
  alcMakeContextCurrent(context);
  Engine::frameEnding().Subscribe(this, [this] { voices.ForEach([](Voice& voice) { voice.Tend(); }); });
  return true;
}

void AudioDevice::SetVolume(float volume) const {
  if (isOpen()) alListenerf(AL_GAIN, volume);
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
  unsigned& buffer = buffers[clip.file()];
  // A new map entry is 0, which OpenAL never gives to a generated buffer, so 0 means not decoded
  // yet.
  if (buffer != 0) return buffer;
  VorbisReader reader(clip.file());
  std::vector<int16_t> samples(reader.length() * reader.channels());
  // Cuts the unwritten tail if the reader gave less than its stated length, which would otherwise
  // sound as silence.
  samples.resize(reader.Read(samples));
  alGenBuffers(1, &buffer);
  Voice::Upload(buffer, reader, samples);
  return buffer;
}

}  // namespace sv
