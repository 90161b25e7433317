/*
 * Exposes a claim button's parts to the scene, adding no behaviour of its own to the base button.
 */
#include "liveops/missions/ui/continuous_reward_button.h"

#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace sv {

SV_COMPONENT(ContinuousRewardButton);

void ContinuousRewardButton::Describe(Fields& fields) {
  // Without this call the fields that the base button describes would be left out.
  BaseButton::Describe(fields);
  fields("container", container);
  fields("text", text);
  fields("particles", particles);
  fields("inactiveColor", inactiveColor);
  fields("activeColor", activeColor);
  fields("goldPilotPreview", goldPilotPreview);
  fields("weaponPreview", weaponPreview);
}

}  // namespace sv
