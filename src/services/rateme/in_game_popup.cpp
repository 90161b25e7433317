/*
 * Lets a button press end a popup and leaves the answer for the code that awaits OpenAsync.
 * Describe binds action names to the closing methods, and each typed Close stores the response
 * before it completes the base's task.
 */
#include "services/rateme/in_game_popup.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/ui/controls/text_field.h"

namespace sv {

SV_COMPONENT(InGamePopup);
SV_COMPONENT(RequestPopup);

void InGamePopup::Describe(Fields& fields) {
  fields.Action("Close", [this] { Close(); });
}
SV_COMPONENT(FeedbackPopup);

// The base's Describe is not called, so plain "Close", which would leave the default POSITIVE, is
// not among these actions.
void RequestPopup::Describe(Fields& fields) {
  fields.Action("CloseWithPositiveResponse", [this] { CloseWithPositiveResponse(); });
  fields.Action("CloseWithNegativeResponse", [this] { CloseWithNegativeResponse(); });
  fields.Action("CloseWithRemindMeLaterResponse", [this] { CloseWithRemindMeLaterResponse(); });
  fields.Action("CloseWithDontShowAgainResponse", [this] { CloseWithDontShowAgainResponse(); });
}

void RequestPopup::Close(EResponse answer) {
  // A second press must not change an answer that the waiting flow may already have read.
  if (isClosed()) return;
  response = answer;
  InGamePopup::Close();
}

void FeedbackPopup::Describe(Fields& fields) {
  fields("text", m_text);
  fields.Action("CloseAndRateGame", [this] { CloseAndRateGame(); });
  fields.Action("CloseAndSendFeedback", [this] { CloseAndSendFeedback(); });
  fields.Action("CloseAndRemindMeLater", [this] { CloseAndRemindMeLater(); });
}

void FeedbackPopup::Close(EResponse answer) {
  if (isClosed()) return;
  response = answer;
  InGamePopup::Close();
}

std::string FeedbackPopup::rant() const { return m_text ? std::string(Trim(m_text->text())) : std::string(); }

}  // namespace sv
