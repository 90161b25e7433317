#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"

namespace sv {

class AScriptableCondition;
class FeedbackPopup;
class InGamePopup;
class Node;
class RateMeTracker;
class RequestPopup;

/// The rate-me module's own popups, on a canvas of their own.
struct InGamePopupFlow {
  void Describe(Fields& fields);
  bool IsValid(std::vector<std::string>& errors) const;

  /// Off: the store's prompt opens directly.
  bool isEnabled = true;
  Ref<Node> canvas;
  Ref<RequestPopup> requestPopup;
  Ref<FeedbackPopup> feedbackPopup;
  /// Receives typed feedback as JSON.
  std::string slackWebhookURL;
};

/// When to ask for a rating, and how.
class RateMeSettings : public Asset {
 public:
  static constexpr std::string_view PATH_IN_RESOURCES = "RateMe";
  static constexpr std::string_view ASSET_NAME = "Settings";

  void Describe(Fields& fields) override;
  void OnLoaded() override;
  bool IsValid(std::vector<std::string>& errors) const;

  /// The first asking's condition, then one for each asking after a "remind me later".
  const std::vector<std::shared_ptr<AScriptableCondition>>& conditions();
  const std::shared_ptr<RateMeTracker>& tracker() const { return m_tracker; }
  bool resetOnNextExecution() const { return m_resetOnNextExecution; }
  const Ref<InGamePopup>& fakeSystemPopup() const { return m_fakeSystemPopup; }

  std::shared_ptr<AScriptableCondition> condition;
  InGamePopupFlow inGamePopupFlow;
  std::vector<std::shared_ptr<AScriptableCondition>> retriggerConditions;

 private:
  std::shared_ptr<AScriptableCondition> m_condition;
  std::shared_ptr<RateMeTracker> m_tracker;
  bool m_resetOnNextExecution = false;
  Ref<InGamePopup> m_fakeSystemPopup;
  InGamePopupFlow m_inGamePopupFlow;
  std::vector<std::shared_ptr<AScriptableCondition>> m_retriggeringConditions;
  std::vector<std::shared_ptr<AScriptableCondition>> m_cachedConditions;
};

}  // namespace sv
