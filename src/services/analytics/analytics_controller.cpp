/*
 * Keeps one controller as the game's shared instance and finds the tracker through it, or through
 * the content when there is none. Starting the module first claims that instance, then runs the
 * start as a task.
 */
#include "services/analytics/analytics_controller.h"

#include "engine/device/device.h"
#include "engine/prelude.h"
#include "services/analytics/module/analytics_module.h"

namespace sv {

SV_COMPONENT(AnalyticsController);

AnalyticsController* AnalyticsController::instance() { return Global<Ref<AnalyticsController>>().get(); }

ScarvaleAnalyticsTracker& AnalyticsController::tracker() {
  const AnalyticsController* controller = instance();
  return controller ? *controller->_tracker : Content::Get<ScarvaleAnalyticsTracker>("Analytics/GameTracker");
}

void AnalyticsController::Describe(Fields& fields) { fields("tracker", _tracker); }

bool AnalyticsController::BecomeInstance() {
  // A second controller destroys its own node and leaves the first in place. The same controller
  // may call this again and gets true, so `Initialize` can follow `OnCreate`.
  if (instance() && instance() != this) {
    Destroy(node());
    return false;
  }
  Global<Ref<AnalyticsController>>() = this;
  return true;
}

void AnalyticsController::Initialize() {
  if (!BecomeInstance() || AnalyticsModule::isInitialized()) return;
  // Not awaited: this returns while the module may still be starting, and the outcome is only
  // logged.
  InitAnalytics();
  Scenes::MakePersistent(node());
}

Task<> AnalyticsController::InitAnalytics() {
  Log::Info("[AnalyticsController] Analytics initializing...");
  // The device's own id logs the player in; the services get a one-way hash of it.
  if (co_await AnalyticsModule::Initialize(Device::anonymousId())) {
    Log::Info("[AnalyticsController] Analytics initialized.");
  } else {
    Log::Error("[AnalyticsController] Initialization failed.");
  }
}

}  // namespace sv
