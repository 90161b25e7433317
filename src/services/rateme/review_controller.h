#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

/// The game's side of the rating flow: builds the rate-me module at start-up, keeps the game's own review flags and
/// starts an attempt to ask on request. One survives scene loads; a later duplicate destroys itself.
class ReviewController : public Component {
 public:
  static constexpr std::string_view REVIEW_APP_KEY = "REVIEW_APP";
  static constexpr std::string_view SHOWN_RATEUS_POPUP_KEY = "SHOWN_RATEUS_POPUP";

  static ReviewController* instance();

  void OnCreate() override;
  void Start() override;

  /// "REVIEW_APP" is 1 once the player has sent a rating from the rate-us popup.
  static bool hasReviewed();
  static int numTimesReviewShown();

  /// Without `forceShow`, only for a player who has not rated yet. Does not wait for the attempt.
  void ShowReviewPopup(bool forceShow);
  void TriggerCloseRatePopup() { EventRateUsPopupClose().Raise(); }

  /// When the rate-us popup's sequence has ended.
  static Event<>& EventRateUsPopupClose();
};

}  // namespace sv
