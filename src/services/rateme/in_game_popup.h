#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/rules/scriptable_rules.h"

namespace sv {

class TextField;

/// A popup of the rate-me flow, which waits for it to close. It closes once: the first request decides its answer.
class InGamePopup : public Component {
 public:
  /// Declares the action "Close".
  void Describe(Fields& fields) override;
  Task<bool> OpenAsync() const { return m_taskCompletion.task(); }
  void Close() { m_taskCompletion.SetCompleted(); }
  bool isClosed() const { return OpenAsync().isDone(); }

 private:
  TaskCompletionSource m_taskCompletion;
};

/// Asks whether the player likes the game.
class RequestPopup : public InGamePopup {
 public:
  enum class EResponse { POSITIVE = 0, NEGATIVE = 1, REMIND_ME_LATER = 2, DONT_SHOW_AGAIN = 3 };

  void Describe(Fields& fields) override;
  void Close(EResponse answer);
  void CloseWithPositiveResponse() { Close(EResponse::POSITIVE); }
  void CloseWithNegativeResponse() { Close(EResponse::NEGATIVE); }
  void CloseWithRemindMeLaterResponse() { Close(EResponse::REMIND_ME_LATER); }
  void CloseWithDontShowAgainResponse() { Close(EResponse::DONT_SHOW_AGAIN); }

  EResponse response = EResponse::POSITIVE;
};

/// Asks a player who does not like the game what is wrong.
class FeedbackPopup : public InGamePopup {
 public:
  enum class EResponse { RATE = 0, SEND = 1, REMIND_ME_LATER = 2 };

  void Describe(Fields& fields) override;
  void Close(EResponse answer);
  void CloseAndRateGame() { Close(EResponse::RATE); }
  void CloseAndSendFeedback() { Close(EResponse::SEND); }
  void CloseAndRemindMeLater() { Close(EResponse::REMIND_ME_LATER); }
  /// What was typed, without white space at either end.
  std::string rant() const;

  EResponse response = EResponse::RATE;

 private:
  Ref<TextField> m_text;
};

}  // namespace sv
