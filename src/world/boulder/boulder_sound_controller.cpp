/*
 * Turns the motor's throttle and the body's spin into volume and pitch for three engine voices on
 * each physics step. While the game runs, Rev settles the gear, FollowThrottle moves
 * `engineVolume`, and SetPitches and Mix turn both into sound; the throttle is stored last, so
 * that the next step can tell a rising one from a falling one. Outside a running game all three
 * voices fade. Either way the step ends by clamping the volumes, so the code before it may
 * overshoot.
 */
#include "world/boulder/boulder_sound_controller.h"

#include "core/controllers/state_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

/// Degrees a second.
constexpr float FULL_SPIN = 3000;
constexpr float PITCH_DROP_PER_GEAR = 0.015f;
/// From here on the pitch creeps up again, so that a long push does not sink into a growl.
constexpr float HIGH_GEAR = 12;
constexpr float HIGH_GEAR_CREEP = 0.01f;
// These three are volume a second.
constexpr float ATTACK = 10;
constexpr float RELEASE = 2;
constexpr float IDLE_FADE_IN = 0.2f;
constexpr float DECEL_CUTOFF = 0.4f;
constexpr float MAX_IDLE_VOLUME = 0.4f;

void Limit(AudioSource& voice, float most) { voice.SetVolume(Clamp(voice.volume(), 0, most)); }

}  // namespace

SV_COMPONENT(BoulderSoundController);

void BoulderSoundController::MuteEngine(bool isMuted) {
  // A boulder may come without an engine voice; then there is nothing to mute.
  const Boulder* boulder = Boulder::Instance();
  if (auto* engine =
          boulder ? boulder->node().GetComponentInChildren<BoulderSoundController>(Include::Inactive) : nullptr) {
    engine->SetMute(isMuted);
  }
}

void BoulderSoundController::Describe(Fields& fields) {
  fields("accelSound", accelSound);
  fields("decelSound", decelSound);
  fields("idleSound", idleSound);
  fields("decelClips", decelClips);
  fields("landSounds", landSounds);
  fields("throttleVolume", throttleVolume);
  fields("velocityPitch", velocityPitch);
  fields("lowVelocityThreshold", lowVelocityThreshold);
  fields("revLimitTime", revLimitTime);
  fields("revResetTime", revResetTime);
  fields("maxVolume", maxVolume);
}

void BoulderSoundController::Validate() {
  // Random::Pick draws from both lists, so neither may be empty.
  if (decelClips.empty() || landSounds.empty()) throw std::runtime_error("decelClips and landSounds need a sound each");
}

void BoulderSoundController::OnCreate() {
  _boulder = node().GetComponentInParent<Boulder>();
  accelSound->SetVolume(0);
  decelSound->SetVolume(0);
  idleSound->SetVolume(1);
  // Picked up front because FollowThrottle starts this voice without choosing a clip.
  PickDecelClip();
}

void BoulderSoundController::Update() {
  // FixedUpdate sets the mute anew, so this one lasts until its next step.
  if (Time::timeScale() == 0) SetMute(true);
}

void BoulderSoundController::FixedUpdate() {
  SetMute(_boulder->isHeldByCannon() || _boulder->dead || !SoundManager::isEnabled());
  if (StateController::IsGameRunning()) {
    Rev();
  } else {
    FadeOut();
  }
  Limit(*accelSound, maxVolume);
  Limit(*decelSound, maxVolume);
  Limit(*idleSound, MAX_IDLE_VOLUME);
}

void BoulderSoundController::PlayLandSFX(float volume) {
  const auto sounds = SoundManager::Instance();
  if (!sounds) return;
  const AudioClip& thud = Random::Pick(landSounds);
  sounds->PlaySound(thud, Random::Range(0.8f, 1.2f), volume);
}

void BoulderSoundController::SetMute(bool muted) {
  for (const auto& voice : {accelSound, decelSound, idleSound}) voice->SetMute(muted);
}

void BoulderSoundController::FadeOut() {
  for (const auto& voice : {accelSound, decelSound, idleSound}) {
    voice->SetVolume(voice->volume() - Time::fixedDeltaTime());
  }
}

void BoulderSoundController::Rev() {
  const float spin = Clamp01(std::abs(_boulder->rigid2d().spin()) / FULL_SPIN);
  const float throttle = std::abs(_boulder->motor().throttle());
  // The gear follows the throttle only while playback moves forward: 3.7 seconds of throttle make
  // gear 3. After a jump back or a restart it holds for a step.
  if (accelSound->time() > lastTime) gear = std::floor(throttle);
  lastTime = accelSound->time();

  FollowThrottle(throttle);
  // With the default threshold of 0.1, stuck means under 300 degrees a second. `lastTime` keeps
  // the position from before the jump.
  if (spin < lowVelocityThreshold && accelSound->time() > revLimitTime) accelSound->SetTime(revResetTime);
  SetPitches(spin);
  Mix(throttle);
  lastThrottle = throttle;
}

void BoulderSoundController::FollowThrottle(float throttle) {
  const float step = Time::fixedDeltaTime();
  const bool isOpen = throttle > 0;
  // A throttle held at its maximum counts as opening. Full volume takes a tenth of a second to
  // build and half a second to lose.
  if (isOpen && throttle >= lastThrottle) {
    engineVolume += ATTACK * step;
  } else {
    engineVolume -= RELEASE * step;
    if (isOpen && engineVolume < DECEL_CUTOFF && !decelSound->isPlaying()) {
      decelSound->SetTime(Random::Value());
      decelSound->Play();
    }
  }

  // Opening from a closed throttle restarts the clip at full engine volume and overrides the ramp
  // above.
  if (isOpen && lastThrottle <= 0) {
    accelSound->Stop();
    accelSound->Play();
    gear = 0;
    engineVolume = 1;
    gearextra = 0;
  } else {
    gearextra = gear >= HIGH_GEAR ? gearextra + HIGH_GEAR_CREEP * step : 0;
    // A death stops the voices with the throttle still open, and a continue does not close it.
    if (isOpen && !accelSound->isPlaying()) accelSound->Play();
  }
  // Without the clamp a long push would store up volume, and easing off would be heard late.
  engineVolume = Clamp01(engineVolume);
}

void BoulderSoundController::SetPitches(float spin) {
  const float timeScale = Time::timeScale();
  // At gear 12 the drop is 12 * 0.015 = 0.18; ten seconds up there give back 0.1.
  accelSound->SetPitch(timeScale * (velocityPitch.Evaluate(spin) - PITCH_DROP_PER_GEAR * gear + gearextra));
  decelSound->SetPitch(timeScale);
  idleSound->SetPitch(timeScale);
}

void BoulderSoundController::Mix(float throttle) {
  if (engineVolume >= DECEL_CUTOFF && decelSound->isPlaying()) {
    decelSound->Stop();
    // Chosen while the voice is stopped, ready for the next time the throttle eases off.
    PickDecelClip();
  }
  // The first half second of throttle fades the voice in: 0.25 gives half.
  accelSound->SetVolume(Clamp01(2 * throttle) * throttleVolume.Evaluate(engineVolume));
  if (throttle == 0) {
    idleSound->SetVolume(idleSound->volume() + IDLE_FADE_IN * Time::fixedDeltaTime());
  } else {
    // Easing off gets what revving leaves: 0.65 - 0.5 = 0.15.
    decelSound->SetVolume(maxVolume - accelSound->volume());
    idleSound->SetVolume(0);
  }
  // Kept playing even at volume 0, so that it can fade in as soon as the throttle closes.
  if (!idleSound->isPlaying()) idleSound->Play();
}

void BoulderSoundController::PickDecelClip() { decelSound->SetClip(Random::Pick(decelClips)); }

}  // namespace sv
