#include "services/analytics/analytics_controller.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(AnalyticsController);

AnalyticsController* AnalyticsController::instance() { return Global<Ref<AnalyticsController>>().get(); }

ScarvaleAnalyticsTracker& AnalyticsController::tracker() {
  const AnalyticsController* controller = instance();
  return controller ? *controller->_tracker : Content::Get<ScarvaleAnalyticsTracker>("Analytics/GameTracker");
}

void AnalyticsController::Describe(Fields& fields) { fields("tracker", _tracker); }

bool AnalyticsController::BecomeInstance() {
  if (instance() && instance() != this) {
    Destroy(node());
    return false;
  }
  Global<Ref<AnalyticsController>>() = this;
  return true;
}

void AnalyticsController::Initialize() {
  if (!BecomeInstance()) return;
  // TODO(#12): return here when AnalyticsModule::isInitialized.
  InitAnalytics();
  Scenes::MakePersistent(node());
}

Task<> AnalyticsController::InitAnalytics() {
  try {
    Log::Info("[AnalyticsController] Analytics initializing...");
    // TODO(#12): await AnalyticsModule::Initialize(Device::anonymousId()).
    Log::Info("[AnalyticsController] Analytics initialized.");
  } catch (const std::exception& error) {
    Log::Error("[AnalyticsController] Initialization failed.\n{}", error.what());
  }
  co_return;
}

}  // namespace sv
