#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controllers/base_controller.h"
#include "engine/base/event.h"
#include "ui/localization/text_id.h"

namespace sv {

class IntVariable;

/// A reminder to come back, some hours after the player left.
struct ReactivationNotification {
  void Describe(Fields& fields);

  float hoursToReturn = 0;
  /// Kept for the authors; the texts are those of `messageLocalizationIds`.
  std::vector<std::string> messages;
  /// One is drawn at random each time the reminder is scheduled.
  std::vector<TextId> messageLocalizationIds;
};

/// Schedules the local notifications that call a player back when the game goes to the background or quits, and
/// cancels them all when it returns: the refuel of the main energy pool, the reminders to come back and the two
/// offers of free gems. Switched off, it does nothing at all.
class NotificationController : public GenericBaseController<NotificationController> {
 public:
  static constexpr std::string_view ANDROID_CHANNEL_ID = "default";
  static constexpr int ENERGY_NOTIF_ID = 2;
  static constexpr int GEM_AD_NOTIF_ID = 3;
  static constexpr int FREE_GEM_NOTIF_ID = 4;
  /// The reminders take this id and the ones after it, in order.
  static constexpr int REACTIVATION_NOTIF_BASE_ID = 100;
  static constexpr int TEST_NOTIF_BASE_ID = 8080;

  /// Seconds until a main pool below its maximum is full: the gains still needed after the next one, in whole
  /// periods, and the time to that next gain. `gainAmount` is above 0.
  static int ComputeRefuelDelay(int energy, int maxEnergy, int gainAmount, int gainDuration, int timeToNextEnergy);

  void Describe(Fields& fields) override;
  void Initialize() override {}
  void OnCreate() override;
  void Start() override;

  /// The platform grants local notifications without asking, so this only logs and waits for the controller to be
  /// ready.
  void RequestPermissions();
  /// For the debug menu: `ScheduleNotification`, while the controller is switched on.
  void ScheduleTestNotification(int secondsFromNow, const std::string& title, const std::string& message, int id,
                                int badgeNumber);
  /// Replaces a notification with the same id. A failure is logged and goes no further.
  void ScheduleNotification(int secondsFromNow, const std::string& title, const std::string& message, int id,
                            int badgeNumber);
  /// The displayed ones, then the scheduled ones, then whatever is left.
  void CancelAllNotifications();

  bool isEnabled() const { return _isEnabled; }
  bool isInitialized() const { return _isInitialized; }
  /// The level-1 progress from which the hub asks for permission.
  int permissionsLevel() const;
  const std::vector<ReactivationNotification>& reactivationNotifications() const { return _reactivationNotifications; }
  /// Replaces every delay by a few seconds.
  bool debugTimedNotifications = false;

  /// Once, when the controller has started.
  Event<> OnInitialized;

 private:
  void OnApplicationPause(bool isPaused);
  void OnApplicationQuit();
  /// At once when initialised, otherwise as soon as that happens.
  void WhenInitialized(std::function<void()> action);
  void ScheduleNotifications();
  void ScheduleRefuel();
  void ScheduleReactivations();
  void ScheduleGemOffers();

  bool _isEnabled = true;
  std::vector<ReactivationNotification> _reactivationNotifications;
  std::shared_ptr<IntVariable> _permissionsLevel;
  bool _isInitialized = false;
};

}  // namespace sv
