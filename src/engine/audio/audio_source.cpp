/*
 * Tracks the clip's position by arithmetic on the unscaled clock and runs a voice beside it for
 * the ear; `isPlaying` and `time` never ask that voice. Changes to volume, pitch, loop, mute or
 * effects go through `OnFieldsChanged`, which limits the values, re-anchors the playhead and
 * updates the voices. One-shots have voices of their own and no playhead.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/prelude.h"

namespace sv {
namespace {

/// NaN counts as 0.
float UpTo(float value, float limit) { return value > 0 ? std::min(value, limit) : 0; }

}  // namespace

SV_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
  fields("clip", _clip);
  fields("volume", _volume);
  fields("pitch", _pitch);
  fields("loop", _loop);
  fields("mute", _mute);
  fields("bypassEffects", _bypassEffects);
  fields("playOnEnable", _playOnEnable);
  fields.Action("Play", [this] { Play(); });
  fields.Action("Stop", [this] { Stop(); });
}

void AudioSource::OnFieldsChanged() {
  _volume = UpTo(_volume, 1);
  _pitch = UpTo(_pitch, MAX_PITCH);
  // The position is worked out at the old speed before the new pitch takes over. After 2 seconds
  // at pitch 1, a change to 2 anchors at 2, and one second later the clip stands at 4.
  MoveTo(Position(), isPlaying());
  voice.Apply(ClipSettings());
  for (OneShot& oneShot : oneShots) oneShot.voice.Apply(OneShotSettings(oneShot));
}

void AudioSource::OnEnable() {
  OnFieldsChanged();
  if (_playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!_clip || !isActiveAndEnabled()) return;
  // A clip that ran out still has `isMoving` set, so it restarts from 0 just like one in mid-play;
  // after `Pause` or `Stop` the stored seconds count.
  MoveTo(playhead.isMoving ? 0 : playhead.seconds, true);
  voice.Start(_clip, playhead.seconds, ClipSettings());
  Audio::NoteStarted(_clip, _pitch);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  // Finished one-shots are cleared out only here and in `Stop`. In a silent game none is sounding,
  // so the list does not grow.
  oneShots.remove_if([](const OneShot& oneShot) { return !oneShot.voice.isSounding(); });
  OneShot& oneShot = oneShots.emplace_back();
  oneShot.volumeScale = UpTo(volumeScale, 1);
  oneShot.voice.Start(clip, 0, OneShotSettings(oneShot));
  Audio::NoteStarted(clip, _pitch);
}

void AudioSource::Pause() {
  MoveTo(Position(), false);
  voice.Stop();
}

void AudioSource::Stop() {
  StopClip();
  oneShots.clear();
}

// Leaves the one-shots alone, so `SetClip` does not cut them off.
void AudioSource::StopClip() {
  MoveTo(0, false);
  voice.Stop();
}

// A looping clip plays as long as it has any length. Otherwise a 3 second clip started at 1 with
// pitch 2 ends after one second, and at pitch 0 it never ends.
bool AudioSource::isPlaying() const {
  return playhead.isMoving && _clip.seconds() > (playhead.loops ? 0 : playhead.Travelled());
}

double AudioSource::Position() const {
  if (!playhead.isMoving) return playhead.seconds;
  // Wraps a loop: 12 seconds travelled in a 5 second clip gives 2. `isPlaying` has ruled out a
  // length of 0, which `fmod` could not divide by.
  return isPlaying() ? std::fmod(playhead.Travelled(), _clip.seconds()) : 0;
}

double AudioSource::Playhead::Travelled() const { return seconds + (Time::preciseUnscaledTime() - since) * speed; }

// Anchors the playhead at this moment with the present pitch and loop. To keep the place, callers
// pass `Position()`.
void AudioSource::MoveTo(double seconds, bool isMoving) {
  playhead = {seconds, Time::preciseUnscaledTime(), _pitch, _loop, isMoving};
}

float AudioSource::time() const { return static_cast<float>(Position()); }

void AudioSource::SetTime(float seconds) {
  MoveTo(UpTo(seconds, static_cast<float>(_clip.seconds())), isPlaying());
  // A paused clip only stores the new place, and `Play` starts from there.
  if (playhead.isMoving) voice.Start(_clip, Position(), ClipSettings());
}

void AudioSource::SetClip(const AudioClip& clip) {
  if (clip == _clip) return;
  StopClip();
  _clip = clip;
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  OnFieldsChanged();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  OnFieldsChanged();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  OnFieldsChanged();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  OnFieldsChanged();
}

void AudioSource::SetBypassEffects(bool bypass) {
  _bypassEffects = bypass;
  OnFieldsChanged();
}

Voice::Settings AudioSource::ClipSettings() const { return {_mute ? 0 : _volume, _pitch, _loop, _bypassEffects}; }

Voice::Settings AudioSource::OneShotSettings(const OneShot& oneShot) const {
  return {ClipSettings().gain * oneShot.volumeScale, _pitch, false, _bypassEffects};
}

}  // namespace sv
