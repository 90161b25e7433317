#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/roster.h"

namespace sv {

class AudioClip;
class VorbisReader;

/// One clip sounding on the device; a long one is decoded as it goes. For the engine. With no device, or no channel
/// free on it, every operation does nothing. What the game can observe never depends on a voice.
class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    bool bypassesEffects = false;
  };

  Voice();
  Voice(const Voice&) = delete;
  ~Voice();

  void Start(const AudioClip& clip, double fromSeconds, const Settings& settings);
  void Apply(const Settings& settings);
  void Stop();
  bool isSounding() const { return source != 0; }

  /// Keeps a stream fed, and gives the channel back once the clip is over.
  void Tend();

  static void Upload(unsigned buffer, const VorbisReader& format, std::span<const int16_t> samples);

 private:
  /// False at the end of the clip.
  bool QueueNextChunk(unsigned buffer);

  unsigned source = 0;
  RosterSeat seat;
  bool loops = false;
  std::unique_ptr<VorbisReader> stream;
  std::array<unsigned, 12> chunks{};
};

}  // namespace sv
