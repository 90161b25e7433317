#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Makes the audio source on its node, which plays outside the `SoundManager`, follow the player's sound setting.
class AudioInstanceSoundToggleSync : public Component {
 public:
  void OnCreate() override;

 private:
  void Apply(bool isSoundOn);
};

}  // namespace sv
