/*
 * Passes a press on to the boulder's motor as a jump, and copies the motor's recharge progress to
 * the shade in each frame.
 */
#include "world/boulder/controls/jump_button.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(JumpButton);

void JumpButton::Describe(Fields& fields) {
  fields("anim", anim);
  fields("abilityIcon", abilityIcon);
  fields("cooldownImage", cooldownImage);
}

void JumpButton::Update() {
  if (const Boulder* boulder = Boulder::Instance())
    cooldownImage->SetFillAmount(boulder->motor().jumpCooldownProgress());
}

void JumpButton::Touched() {
  const Boulder* boulder = Boulder::Instance();
  // Checked before the animation is triggered, so the button does not play "fire" for a press that
  // is refused.
  if (!boulder || boulder->dead || !boulder->motor().canJump()) return;
  anim->Trigger("fire");
  boulder->motor().JumpButtonPressed();
}

}  // namespace sv
