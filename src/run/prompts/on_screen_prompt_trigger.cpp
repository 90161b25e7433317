/*
 * Turns the boulder's passage through an area into calls to the shared prompt line, either on
 * collider entry or by testing its position on each update. `_isTriggered` marks the area as
 * handled and blocks a second showing, while `_isActive` is set only by a real showing and tells
 * the position test that there is a text to hide.
 */
#include "run/prompts/on_screen_prompt_trigger.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/prompts/on_screen_prompt.h"
#include "run/slowmo/slow_mo_trigger.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_input_controller.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(OnScreenPromptTrigger);

void OnScreenPromptTrigger::Describe(Fields& fields) {
  fields("type", type);
  fields("duration", duration);
  fields("text", text);
  fields("localizationId", localizationId);
  fields("linkedSlowmoTrigger", linkedSlowmoTrigger);
  fields("forceWeaponType", forceWeaponType);
  fields("forceCooldown", forceCooldown);
  fields("cooldownJump", cooldownJump);
  fields("ignoreIfFingerDown", ignoreIfFingerDown);
  fields("ignoreIfFingerUp", ignoreIfFingerUp);
}

void OnScreenPromptTrigger::Start() {
  collider = node().GetComponent<Collider>();
  if (collider && !collider->isTrigger()) Log::Error("OnScreenPromptTrigger Collider is not a trigger!");
}

void OnScreenPromptTrigger::OnEntered(Collider& other) {
  if (!other.node().GetComponentInParent<Boulder>()) return;
  switch (type) {
    case TriggerType::Duration:
    case TriggerType::ShowOnEnter: return ShowText();
    case TriggerType::HideOnEnter: return HideText();
    case TriggerType::WhileInCollider: return;
  }
}

void OnScreenPromptTrigger::Update() {
  if (type != TriggerType::WhileInCollider || !collider) return;
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  const bool isInside = collider->Contains(boulder->rigid2d().position());
  if (!_isTriggered && isInside) ShowText();
  // A skipped area never becomes active, so leaving it does not hide a text that something else
  // put on the line.
  if (_isActive && !isInside) HideText();
}

// Without a boulder the player counts as not pushing. With both flags set the area is skipped in
// either case.
bool OnScreenPromptTrigger::IsSkipped() const {
  const Boulder* boulder = Boulder::Instance();
  const bool isPushing = boulder && boulder->input().isPushing;
  return (ignoreIfFingerUp && !isPushing) || (ignoreIfFingerDown && isPushing);
}

void OnScreenPromptTrigger::ShowText() {
  if (IsSkipped()) {
    // A skip counts as handled, so the position test decides on the first update inside and does
    // not change its mind when the finger moves.
    _isTriggered = true;
    if (linkedSlowmoTrigger) linkedSlowmoTrigger->TriggerStop();
    return;
  }
  if (_isTriggered) return;
  _isTriggered = true;
  _isActive = true;

  // Only the timed type passes its duration on; 0 starts no hide timer.
  const float shownFor = type == TriggerType::Duration ? duration : 0;
  std::string shown = text;
  if (localizationId.empty()) {
    Log::Error("[OnScreenPromptTrigger] Missing Localization Id for text: {}", text);
  } else {
    shown = SVLocalization::GetTranslation(localizationId);
  }
  OnScreenPrompt::ShowText(shown, shownFor);

  Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  if (forceCooldown) {
    const BoulderWeaponSlot* slot = boulder->weapons().GetWeapon(forceWeaponType);
    // A missing slot or an empty one is passed over, and the prompt still shows.
    if (BaseWeapon* weapon = slot ? slot->baseWeapon() : nullptr) weapon->ForceResetCooldown();
  }
  if (cooldownJump) boulder->motor().ResetJumpCooldown();
}

void OnScreenPromptTrigger::HideText() {
  // Also blocks a showing that has not happened yet: an area hidden before the boulder arrives
  // stays silent.
  _isTriggered = true;
  _isActive = false;
  OnScreenPrompt::HideText();
}

}  // namespace sv
