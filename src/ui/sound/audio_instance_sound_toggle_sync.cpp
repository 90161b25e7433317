/*
 * Follows the sound setting through its event and, since that only reports toggles, also applies
 * the current value once at creation.
 */
#include "ui/sound/audio_instance_sound_toggle_sync.h"

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(AudioInstanceSoundToggleSync);

void AudioInstanceSoundToggleSync::OnCreate() {
  SoundManager::OnEnableStateChanged().Subscribe(this, &AudioInstanceSoundToggleSync::Apply);
  Apply(SoundManager::isEnabled());
}

void AudioInstanceSoundToggleSync::Apply(bool isSoundOn) {
  node().RequireComponent<AudioSource>().SetEnabled(isSoundOn);
}

}  // namespace sv
