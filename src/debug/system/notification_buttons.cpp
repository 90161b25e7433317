/*
 * Debug buttons that act on the scene's notification controller: a test notification, a switch for
 * short delays, and the permission request. Each tap looks the controller up afresh through
 * FindController, and does nothing more than warn when there is none.
 */
#include "debug/system/notification_buttons.h"

#include "engine/prelude.h"
#include "liveops/notifications/notification_controller.h"

namespace sv {

SV_COMPONENT(TestNotificationButton);
SV_COMPONENT(TestTimedNotificationsButton);
SV_COMPONENT(GetNotifPermissionsButton);

namespace {

constexpr int TEST_DELAY_SECONDS = 10;
constexpr int TEST_BADGE = 0;

// Null when the scene has no controller. The warning is given here, so callers only test the
// pointer.
NotificationController* FindController() {
  NotificationController* controller = NotificationController::instance();
  if (!controller) Log::Warning("[Debug] There is no notification controller in this scene");
  return controller;
}

}  // namespace

void TestNotificationButton::OnClick() {
  BaseButton::OnClick();
  if (NotificationController* controller = FindController()) {
    controller->ScheduleTestNotification(TEST_DELAY_SECONDS, "Test Notification - Scarvale",
                                         "This is a test notification", NotificationController::TEST_NOTIF_BASE_ID,
                                         TEST_BADGE);
  }
}

void TestTimedNotificationsButton::Act() {
  if (NotificationController* controller = FindController()) {
    // The flag lives on the controller; nothing is written to the save here.
    controller->debugTimedNotifications = !controller->debugTimedNotifications;
  }
}

std::string TestTimedNotificationsButton::LabelText() const {
  // Asks for the instance directly, as the label is also drawn on enable and after a tap that has
  // already warned. Without a controller it reads "False".
  const NotificationController* controller = NotificationController::instance();
  return fmt::format("Short Timed Notifications: {}",
                     controller && controller->debugTimedNotifications ? "True" : "False");
}

void GetNotifPermissionsButton::OnClick() {
  BaseButton::OnClick();
  if (NotificationController* controller = FindController()) controller->RequestPermissions();
}

}  // namespace sv
