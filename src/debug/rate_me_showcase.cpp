#include "debug/rate_me_showcase.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "services/rateme/rate_me.h"
#include "services/rateme/review_controller.h"

namespace sv {

SV_COMPONENT(RateMeShowcase);

void RateMeShowcase::Describe(Fields& fields) {
  fields.Action("Ask", [] {
    if (ReviewController* controller = ReviewController::instance()) controller->ShowReviewPopup(true);
  });
  fields.Action("Reset", [] {
    SaveController::SetInt(ReviewController::REVIEW_APP_KEY, 0, SaveLocation::LocalAndCloud);
    SaveController::SetInt(ReviewController::SHOWN_RATEUS_POPUP_KEY, 0, SaveLocation::LocalAndCloud);
    RateMe::ResetAllConditions();
  });
}

}  // namespace sv
