#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "services/analytics/scarvale_analytics_tracker.h"

namespace sv {

/// Holds the tracker that the whole game reports to: `AnalyticsController::tracker().TrackEnergyFinished()`.
class AnalyticsController : public Component {
 public:
  static constexpr int ORDER = 10;

  /// Null until it wakes, which is after the controllers' pass.
  static AnalyticsController* instance();
  /// Always there: until a controller wakes, it is the asset Analytics/GameTracker.
  static ScarvaleAnalyticsTracker& tracker();

  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

 private:
  // Nothing in the game starts the module, so its tests do it as the controller would.
  friend class AnalyticsModuleTest;

  bool BecomeInstance();
  /// Starts the analytics module. Nothing calls this: the game sends no analytics.
  void Initialize();
  static Task<> InitAnalytics();

  std::shared_ptr<ScarvaleAnalyticsTracker> _tracker;
};

}  // namespace sv
