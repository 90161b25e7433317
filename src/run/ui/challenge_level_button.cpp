/*
 * Keeps the badge in step with a saved flag, which is read at the start and on each later enable,
 * and set by a click before the popup is asked for.
 */
#include "run/ui/challenge_level_button.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "run/ui/challenge_level_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(ChallengeLevelButton);

void ChallengeLevelButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("violator", _violator);
}

void ChallengeLevelButton::Start() {
  UpdateViolator();
  _isInitialized = true;
}

void ChallengeLevelButton::OnEnable() {
  // An enable before `Start` is skipped, as `Start` makes the first update itself.
  if (_isInitialized) UpdateViolator();
}

void ChallengeLevelButton::UpdateViolator() {
  if (_violator) _violator->SetActive(SaveController::GetInt(CHALLENGE_LEVEL_OPENED) == 0);
}

void ChallengeLevelButton::OnClick() {
  BaseButton::OnClick();
  // Saved before `UpdateViolator`, which reads the flag back; the other order would leave the
  // badge showing.
  SaveController::SetInt(CHALLENGE_LEVEL_OPENED, 1, SaveLocation::LocalAndCloud);
  UpdateViolator();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<ChallengeLevelPopup> popup = popups ? popups->challengeLevelPopup() : nullptr;
  if (popup) popup->Show({});
}

}  // namespace sv
