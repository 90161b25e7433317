/*
 * Compares the particle count with the one from the update before, and plays a random birth sound
 * on a rise and a random death sound on a fall.
 */
#include "world/scenery/particle_sound_player.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(ParticleSoundPlayer);

void ParticleSoundPlayer::Describe(Fields& fields) {
  fields("birthSounds", birthSounds);
  fields("playOnlyOnFirstBirth", playOnlyOnFirstBirth);
  fields("deathSounds", deathSounds);
  fields("playOnlyOnFirstDeath", playOnlyOnFirstDeath);
}

void ParticleSoundPlayer::Start() {
  _currentNumberOfParticles = 0;
  // Reset here because field initialisers run only at construction, not when Start is called again
  // on the same object.
  _hasPlayedBirth = _hasPlayedDeath = false;
  _particles = node().GetComponent<ParticleSystem>();
  if (!_particles) Log::Error("Missing ParticleSystem! {}", node().path());
}

void ParticleSoundPlayer::Update() {
  const ParticleSystem* particles = _particles.get();
  if (!particles) return;
  // Only the net change shows: 5 to 8 gives one birth sound, and three births with three deaths
  // between two updates give none.
  const int count = particles->particleCount();
  if (!birthSounds.empty() && count > _currentNumberOfParticles && !(playOnlyOnFirstBirth && _hasPlayedBirth)) {
    SoundManager::PlaySound(Random::Pick(birthSounds), true);
    _hasPlayedBirth = true;
  }
  if (!deathSounds.empty() && count < _currentNumberOfParticles && !(playOnlyOnFirstDeath && _hasPlayedDeath)) {
    SoundManager::PlaySound(Random::Pick(deathSounds), true);
    _hasPlayedDeath = true;
  }
  // Stored after both comparisons and also when no sound played, or an old change would count
  // again.
  _currentNumberOfParticles = count;
}

}  // namespace sv
