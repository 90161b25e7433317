/*
 * Launches a ball with a random deviation and answers its impacts with particles and sounds.
 * OnTouched filters the contacts and picks a set by tag, then Strike scales the effect by the
 * impact's speed. Crates and other colliders each have their own time of the last sound, so one
 * kind doesn't silence the other.
 */
#include "debug/proving_ball.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"

namespace sv {

SV_COMPONENT(ProvingBall);

void ProvingBall::Describe(Fields& fields) {
  fields("launchVelocity", _launchVelocity);
  fields("launchSpread", _launchSpread);
  fields("minImpactSpeed", _minImpactSpeed);
  fields("loudImpactSpeed", _loudImpactSpeed);
  fields("soundGap", _soundGap);
  fields("pieces", _pieces);
  fields("crateSounds", _crateSounds);
  fields("otherSounds", _otherSounds);
  fields("splinters", _splinters);
  fields("bits", _bits);
}

void ProvingBall::Start() {
  audio = node().GetComponent<AudioSource>();
  const Vec2 spread(Random::Range(-_launchSpread, _launchSpread), Random::Range(-_launchSpread, _launchSpread));
  if (auto* body = node().GetComponent<Body>()) body->SetVelocity(_launchVelocity + spread);
}

void ProvingBall::OnTouched(const Contact& contact) {
  const float speed = Length(contact.relativeVelocity);
  const std::string& tag = contact.other.node().tag();
  // The hill is left out at any speed, since the ball rolls on it.
  if (speed < _minImpactSpeed || tag == "Hill") return;
  if (tag == "Crate") {
    Strike(_crateSounds, _splinters.get(), lastCrateSound, contact.point, speed);
  } else {
    Strike(_otherSounds, _bits.get(), lastOtherSound, contact.point, speed);
  }
}

void ProvingBall::Strike(const std::vector<AudioClip>& sounds, ParticleSystem* effect, double& lastSound, Vec2 point,
                         float speed) {
  // With the default speeds of 3 and 15, an impact at 9 has strength 0.5: that emits 8 pieces and
  // plays at volume 0.7.
  const float strength = InverseLerp(_minImpactSpeed, _loudImpactSpeed, speed);
  if (effect) {
    effect->transform().SetPosition(point);
    effect->Emit(RoundToInt(Lerp(_pieces.x, _pieces.y, strength)));
  }
  const double now = Time::preciseTime();
  // Only the sound is held back by the gap; the pieces are out by now. The last times start at -1,
  // so with the default gap even an impact at time 0 is heard.
  if (!audio || sounds.empty() || now - lastSound < _soundGap) return;
  lastSound = now;
  audio->PlayOneShot(sounds[Random::Range(0, static_cast<int>(sounds.size()))], Lerp(0.4f, 1.0f, strength));
}

}  // namespace sv
