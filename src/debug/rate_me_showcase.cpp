/*
 * Passes both buttons on to the code that the game's debug menu uses; "Ask" does nothing while
 * there is no review controller.
 */
#include "debug/rate_me_showcase.h"

#include "debug/system/review_buttons.h"
#include "engine/prelude.h"
#include "services/rateme/review_controller.h"

namespace sv {

SV_COMPONENT(RateMeShowcase);

void RateMeShowcase::Describe(Fields& fields) {
  fields.Action("Ask", [] {
    if (ReviewController* controller = ReviewController::instance()) controller->ShowReviewPopup(true);
  });
  fields.Action("Reset", [] { RatePopupReset::ResetReviewState(); });
}

}  // namespace sv
