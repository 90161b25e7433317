/*
 * Plays a clip on one OpenAL source. Up to six seconds it uses the device's shared buffer; a
 * longer clip is streamed through a queue of chunks that `Tend` refills. A nonzero `source` marks
 * a voice in use: `Start` creates it and joins the device's roster, and `Stop` undoes both.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/base/global.h"

namespace sv {
namespace {

constexpr double STREAMED_ABOVE_SECONDS = 6;
// All chunks together hold over a second of stereo, which outlasts a scene load.
constexpr size_t CHUNK_SAMPLES = 8192;

int Query(unsigned source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

Voice::Voice() = default;

// Leaves the roster, so the device does not tend a destroyed voice.
Voice::~Voice() { Stop(); }

void Voice::Upload(unsigned buffer, const VorbisReader& format, std::span<const int16_t> samples) {
  alBufferData(buffer, format.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.sampleRate());
}

void Voice::Start(const AudioClip& clip, double fromSeconds, const Settings& settings) {
  Stop();
  AudioDevice& device = Global<AudioDevice>();
  // An unreadable clip has length 0 and ends here too, since 0 >= 0.
  if (!device.isOpen() || fromSeconds >= clip.seconds()) return;
  alGenSources(1, &source);
  // `Stop` left 0 here, and it stays 0 when OpenAL has no source to give.
  if (source == 0) return;
  device.voices.Add(*this, seat);

  // The order matters: `Apply` needs to know whether there is a stream, and it sets `loops`, which
  // `QueueNextChunk` reads.
  if (clip.seconds() > STREAMED_ABOVE_SECONDS) stream = std::make_unique<VorbisReader>(clip.file());
  Apply(settings);
  if (stream) {
    stream->Seek(fromSeconds);
    alGenBuffers(static_cast<ALsizei>(chunks.size()), chunks.data());
    for (const unsigned chunk : chunks) QueueNextChunk(chunk);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
  }
  alSourcePlay(source);
}

void Voice::Apply(const Settings& settings) {
  if (source == 0) return;
  loops = settings.loops;
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  // Looping on the device would repeat the queued chunks rather than the clip, so a stream loops
  // in `QueueNextChunk` instead.
  alSourcei(source, AL_LOOPING, loops && !stream);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, settings.bypassesEffects);
}

void Voice::Stop() {
  if (source == 0) return;
  Global<AudioDevice>().voices.Remove(seat);
  // The source goes before its chunks, because OpenAL refuses to delete a buffer that is still
  // attached to one.
  alDeleteSources(1, &source);
  source = 0;
  if (stream) alDeleteBuffers(static_cast<ALsizei>(chunks.size()), chunks.data());
  stream.reset();
}

bool Voice::QueueNextChunk(unsigned buffer) {
  std::array<int16_t, CHUNK_SAMPLES> samples;
  size_t count = stream->Read(samples);
  // Fills the rest from the beginning, so a loop has no gap: with 3000 samples left, 5192 come
  // from the start.
  if (count < samples.size() && loops) {
    stream->Seek(0);
    count += stream->Read(std::span(samples).subspan(count));
  }
  if (count == 0) return false;
  Upload(buffer, *stream, std::span(samples).first(count));
  alSourceQueueBuffers(source, 1, &buffer);
  return true;
}

void Voice::Tend() {
  // Asked first, so that a stopped source has given back all its chunks before it is restarted.
  const bool hasStopped = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
  bool wasFed = false;
  // Takes back each played chunk and queues it again with new samples. At the end of a clip that
  // does not loop, chunks stay out, and the source stops once the queue is played.
  for (int spent = stream ? Query(source, AL_BUFFERS_PROCESSED) : 0; spent > 0; --spent) {
    unsigned buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    wasFed |= QueueNextChunk(buffer);
  }
  if (!hasStopped) return;
  // A stream runs dry while the game is in the background.
  if (wasFed) return alSourcePlay(source);
  // Nothing was left to queue, so the clip is over. From here `isSounding` is false, and the
  // source's next one-shot can discard this one.
  Stop();
}

}  // namespace sv
