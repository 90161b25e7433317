/*
 * Debug buttons that undo or force the questions put to the player: the rating popup and the legal
 * terms. Resetting clears the saved answers, and showing goes through the scene's review
 * controller, which may be absent.
 */
#include "debug/system/review_buttons.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "services/consent/consent_areas.h"
#include "services/consent/user_consent_module.h"
#include "services/rateme/rate_me.h"
#include "services/rateme/review_controller.h"

namespace sv {

SV_COMPONENT(RatePopupReset);
SV_COMPONENT(RatePopupShowButton);
SV_COMPONENT(ResetLegalPermissionsButton);

void RatePopupReset::ResetReviewState() {
  // Both flags go back to 0 in the local save and the cloud's, so that the two agree on the reset.
  SaveController::SetInt(ReviewController::REVIEW_APP_KEY, 0, SaveLocation::LocalAndCloud);
  SaveController::SetInt(ReviewController::SHOWN_RATEUS_POPUP_KEY, 0, SaveLocation::LocalAndCloud);
  RateMe::ResetAllConditions();
}

void RatePopupReset::OnClick() {
  BaseButton::OnClick();
  ResetReviewState();
}

void RatePopupShowButton::OnClick() {
  BaseButton::OnClick();
  ReviewController* controller = ReviewController::instance();
  if (!controller) return Log::Warning("[Debug] There is no review controller to ask for a rating");
  controller->ShowReviewPopup(true);
}

void ResetLegalPermissionsButton::OnClick() {
  BaseButton::OnClick();
  UserConsentModule::legalTerms().ResetConsent();
}

}  // namespace sv
