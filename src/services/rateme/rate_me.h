#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/task.h"
#include "services/events/event_database.h"
#include "services/rules/rule.h"

namespace sv {

class Node;
class RateMeSettings;

/// Decides when to ask the player for a rating and runs the asking. Its lasting state is five counters of its own
/// event database, which decide whether it may ask again. Main thread only.
class RateMeInstance {
 public:
  static constexpr std::string_view GAME_INSTALLED_EVENT_NAME = "Game Installed";
  static constexpr std::string_view SYSTEM_POPUP_SHOWN_EVENT_NAME = "System Popup Shown";
  static constexpr std::string_view REMIND_ME_LATER_REQUESTED_EVENT_NAME = "Remind Me Later Requested";
  static constexpr std::string_view DONT_SHOW_AGAIN_REQUESTED_EVENT_NAME = "Dont Show Again Requested";
  static constexpr std::string_view FEEDBACK_SENT_EVENT_NAME = "Feedback Sent";

  /// Records the install on the first start.
  RateMeInstance(RateMeSettings& settings, EventDatabase database);

  bool canBeShown() const;
  /// One attempt: completes when the flow it started has finished, or at once when the rule does not fire. A
  /// failing condition or popup ends it with that failure.
  Task<> TryShowPopupAsync();
  /// Registers and saves.
  void TriggerEvent(std::string_view name);
  /// Neither saves nor rebuilds the rule.
  void ResetEvent(std::string_view name);
  void ResetAllConditions();

  RateMeSettings& settings;
  EventDatabase database;

 private:
  bool DoWeStillAllowThePopupToBeShown() const;
  void UpdateRule();
  Task<> StartInGamePopupFlowAsync();
  Task<> OpenRequestPopupAsync(Ref<Node> canvas);
  Task<> OpenFeedbackPopupAsync(Ref<Node> canvas);
  Task<> OpenSystemPopupAsync();
  EventMetaData& Counter(std::string_view name) { return database.GetMetaData(std::string(name)); }

  EventMetaData* gameInstalledEvent = nullptr;
  EventMetaData* m_systemPopupShownEvent = nullptr;
  EventMetaData* m_remindMeLaterRequestedEvent = nullptr;
  EventMetaData* m_dontShowAgainRequestedEvent = nullptr;
  EventMetaData* m_feedbackSentEvent = nullptr;
  std::shared_ptr<Rule<>> m_rule = std::make_shared<Rule<>>();
};

/// The module, built on first use from "RateMe/Settings" and the database "RATE ME MODULE".
class RateMe {
 public:
  static constexpr std::string_view DATABASE_ID = "RATE ME MODULE";

  static void Initialize() { instance(); }
  static bool canBeShown() { return instance().canBeShown(); }
  static RateMeSettings& settings() { return instance().settings; }
  static EventDatabase& database() { return instance().database; }
  static Task<> TryShowPopupAsync() { return instance().TryShowPopupAsync(); }
  static void TriggerEvent(std::string_view name) { instance().TriggerEvent(name); }
  static void ResetEvent(std::string_view name) { instance().ResetEvent(name); }
  static void ResetAllConditions() { instance().ResetAllConditions(); }

 private:
  static RateMeInstance& instance();
};

}  // namespace sv
