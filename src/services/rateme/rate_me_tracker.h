/*
 * Reduces the steps of the rating flow to two kinds of report, a popup shown and a button pressed.
 * The inline methods keep no state: each passes a fixed stage, and for a press also the button's
 * name, to `OnPopupShown` or `OnPopupButtonPressed`. Callers thus need not know the numbers or the
 * names.
 */
#pragma once

#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

/// Reports the rate-me popups and their buttons, and marks the trip to the store's review screen as an expected
/// interruption of the session.
class RateMeTracker : public NoUserDataScriptableTracker {
 public:
  // The stage is what tells the popups apart in a press, since button names repeat: "rate" and
  // "later" are sent for stage 1 as well as stage 2.
  static constexpr int REQUEST_POPUP_STAGE = 1;
  static constexpr int FEEDBACK_POPUP_STAGE = 2;
  static constexpr int SYSTEM_POPUP_STAGE = 3;

  void OnPopupShown(int stage);
  void OnPopupButtonPressed(int stage, const std::string& button);

  void OnRequestPopupShown() { OnPopupShown(REQUEST_POPUP_STAGE); }
  void OnFeedbackPopupShown() { OnPopupShown(FEEDBACK_POPUP_STAGE); }
  // The system stage has no button methods here, only this report that it was shown.
  void OnSystemPopupShown() { OnPopupShown(SYSTEM_POPUP_STAGE); }
  void OnRequestPopupPositiveResponse() { OnPopupButtonPressed(REQUEST_POPUP_STAGE, "rate"); }
  void OnRequestPopupNegativeResponse() { OnPopupButtonPressed(REQUEST_POPUP_STAGE, "no"); }
  void OnRequestPopupLaterResponse() { OnPopupButtonPressed(REQUEST_POPUP_STAGE, "later"); }
  void OnRequestPopupDontShowAgainResponse() { OnPopupButtonPressed(REQUEST_POPUP_STAGE, "dont_show_again"); }
  void OnFeedbackPopupRateResponse() { OnPopupButtonPressed(FEEDBACK_POPUP_STAGE, "rate"); }
  void OnFeedbackPopupSendResponse() { OnPopupButtonPressed(FEEDBACK_POPUP_STAGE, "send"); }
  void OnFeedbackPopupLaterResponse() { OnPopupButtonPressed(FEEDBACK_POPUP_STAGE, "later"); }

  void OnApplicationPause(bool paused) override;

  bool expectOnApplicationPause = false;
};

struct AnalyticsEvents_RateMe {
  static constexpr std::string_view POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
  static constexpr std::string_view POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";
};

}  // namespace sv
