#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace sv {

enum class EConsent { DENY, ACCEPT, CANCEL };

/// Asks the question of one consent area, which destroys it once it has the answer.
class AUserConsentPopup : public Component {
 public:
  /// Only the first answer counts.
  void Close(EConsent consent) { m_taskCompletion.Resolve(consent); }
  Task<EConsent> WaitUntilClosed() const { return m_taskCompletion.task(); }
  /// `CANCEL` until it is closed.
  EConsent consent() const { return WaitUntilClosed().isDone() ? WaitUntilClosed().result() : EConsent::CANCEL; }

 private:
  TaskSource<EConsent> m_taskCompletion;
};

}  // namespace sv
