#pragma once

#include "debug/system/labelled_debug_button.h"

namespace sv {

/// Schedules a local notification ten seconds from now, while notifications are switched on.
class TestNotificationButton : public BaseButton {
 public:
  void OnClick() override;
};

/// Switches the notifications that the game schedules when it leaves between their real delays and a few seconds.
class TestTimedNotificationsButton : public LabelledDebugButton {
 protected:
  void Act() override;
  std::string LabelText() const override;
};

/// Asks the platform for permission to show notifications.
class GetNotifPermissionsButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
