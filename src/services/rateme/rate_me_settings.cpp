/*
 * Declares the stored fields of the rate-me settings, checks them on load and serves the list of
 * conditions. OnLoaded copies authored fields into public ones that can change at run time, while
 * IsValid keeps judging the authored ones. conditions() joins the first condition and the
 * retriggering ones on demand.
 */
#include "services/rateme/rate_me_settings.h"

#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "services/rateme/in_game_popup.h"
#include "services/rateme/rate_me_tracker.h"
#include "services/rules/scriptable_rules.h"

namespace sv {

SV_ASSET(RateMeSettings);

void InGamePopupFlow::Describe(Fields& fields) {
  fields("isEnabled", isEnabled);
  fields("canvas", canvas);
  fields("requestPopup", requestPopup);
  fields("feedbackPopup", feedbackPopup);
  fields("slackWebhookURL", slackWebhookURL);
}

bool InGamePopupFlow::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  if (!canvas) errors.emplace_back("Canvas can't be null");
  if (!requestPopup) errors.emplace_back("Request Popup can't be null");
  // The feedback popup is optional; the URL is needed just when there is one to send from. A URL
  // of spaces counts as empty.
  if (feedbackPopup && Trim(slackWebhookURL).empty()) errors.emplace_back("Slack Webhook URL can't be empty");
  return errors.empty();
}

void RateMeSettings::Describe(Fields& fields) {
  fields("condition", m_condition);
  fields("tracker", m_tracker);
  fields("resetOnNextExecution", m_resetOnNextExecution);
  fields("fakeSystemPopup", m_fakeSystemPopup);
  fields("inGamePopupFlow", m_inGamePopupFlow);
  fields("retriggeringConditions", m_retriggeringConditions);
}

void RateMeSettings::OnLoaded() {
  condition = m_condition;
  inGamePopupFlow = m_inGamePopupFlow;
  retriggerConditions = m_retriggeringConditions;
  // Without this a reload would keep serving the conditions of the earlier load.
  m_cachedConditions.clear();
  std::vector<std::string> errors;
  if (!IsValid(errors)) throw ContentError(Join(errors, "; "));
}

const std::vector<std::shared_ptr<AScriptableCondition>>& RateMeSettings::conditions() {
  // Empty means not built yet, as a built list holds at least the entry for the first condition. A
  // change to condition or retriggerConditions after the first call is therefore not seen.
  if (m_cachedConditions.empty()) {
    m_cachedConditions.push_back(condition);
    m_cachedConditions.insert(m_cachedConditions.end(), retriggerConditions.begin(), retriggerConditions.end());
  }
  return m_cachedConditions;
}

bool RateMeSettings::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  std::vector<std::string> nested;
  if (!m_condition) {
    errors.emplace_back("The condition cannot be null");
  } else if (!m_condition->IsValid(nested)) {
    errors.emplace_back("The condition has some errors");
  }
  // With the flow off, its fields and the retriggering conditions are not checked.
  if (m_inGamePopupFlow.isEnabled) {
    if (!m_inGamePopupFlow.IsValid(nested)) errors.insert(errors.end(), nested.begin(), nested.end());
    if (m_retriggeringConditions.empty()) errors.emplace_back("You need at least one retriggering condition");
    for (size_t i = 0; i < m_retriggeringConditions.size(); ++i) {
      if (!m_retriggeringConditions[i]) {
        // Positions in the messages count from 1: index 0 is reported as position 1.
        errors.push_back(fmt::format("The retriggering condition at position {} is null", i + 1));
      } else if (!m_retriggeringConditions[i]->IsValid(nested)) {
        errors.push_back(fmt::format("The triggering condition at position {} has some errors", i + 1));
      }
    }
  }
  if (!m_tracker) errors.emplace_back("The analytics tracker is missing");
  return errors.empty();
}

}  // namespace sv
