#pragma once

#include <vector>

#include "engine/content/call.h"
#include "ui/sound/sound_manager.h"

namespace sv {

class ParticleSystem;

/// Effects for animation events to call: ".:PlayAllParticles", ".:PlaySound bite", ".:PlayAudioItem step" or
/// ".:CallEvent 0".
class CommonAnimationMethods : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayAllParticles();
  /// One of the sound manager's, at a random pitch.
  void PlaySound(std::string_view soundName);
  /// One of `sounds`, on this node's own audio source.
  void PlayAudioItem(std::string_view name);
  /// An index outside `callEvents` is logged.
  void CallEvent(int id);

 private:
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<SoundManager::AudioItem> sounds;
  std::vector<std::vector<Call>> callEvents;
};

}  // namespace sv
