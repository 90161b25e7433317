/*
 * Ties a settings toggle to the sound manager's switch.
 */
#include "ui/buttons/audio_toggle_button.h"

#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(AudioToggleButton);

bool AudioToggleButton::isEnabled() const { return SoundManager::isEnabled(); }

void AudioToggleButton::OnClick() {
  // Toggled first, so that the base's handler runs with the new state.
  SoundManager::Instance()->ToggleSounds();
  SettingsToggleButton::OnClick();
}

}  // namespace sv
