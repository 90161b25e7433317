/*
 * Keeps one review controller for the whole run and starts attempts to ask for a rating.
 * `OnCreate` claims the global slot before `Start` initializes the rate-me module, and
 * `ShowReviewPopup` checks the saved flag first.
 */
#include "services/rateme/review_controller.h"

#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "services/rateme/rate_me.h"

namespace sv {

SV_COMPONENT(ReviewController);

namespace {

std::string_view Spelt(bool value) { return value ? "True" : "False"; }

// A type of its own gives this event its own global slot, as `Global` is told nothing but the
// type.
struct RateUsPopupClose {
  Event<> event;
};

// Nothing waits for an attempt, so its failure is only logged.
Task<> Attempt() {
  try {
    co_await RateMe::TryShowPopupAsync();
  } catch (const std::exception& error) {
    Log::Warning("[ReviewController] The attempt to ask for a rating failed: {}", error.what());
  }
}

}  // namespace

ReviewController* ReviewController::instance() { return Global<Ref<ReviewController>>().get(); }

Event<>& ReviewController::EventRateUsPopupClose() { return Global<RateUsPopupClose>().event; }

void ReviewController::OnCreate() {
  // A duplicate leaves before it can take the slot or be made persistent.
  if (instance() && instance() != this) {
    Destroy(node());
    return;
  }
  Global<Ref<ReviewController>>() = this;
  Scenes::MakePersistent(node());
}

void ReviewController::Start() {
  // Only the holder of the slot initializes the module, so a duplicate cannot do it again.
  if (instance() == this) RateMe::Initialize();
}

bool ReviewController::hasReviewed() { return SaveController::GetInt(REVIEW_APP_KEY, 0) == 1; }

int ReviewController::numTimesReviewShown() { return SaveController::GetInt(SHOWN_RATEUS_POPUP_KEY, 0); }

void ReviewController::ShowReviewPopup(bool forceShow) {
  const bool reviewed = hasReviewed();
  // A player who has reviewed is turned away only when `forceShow` is false.
  if (reviewed && !forceShow) {
    return Log::Info("[ReviewController] Can't show Review Popup: {} / {}", Spelt(reviewed), Spelt(forceShow));
  }
  Log::Info("[ReviewController] Trying to show popup async: {} / {}", Spelt(reviewed), Spelt(forceShow));
  Attempt();
}

}  // namespace sv
