#include "liveops/notifications/notification_controller.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(NotificationController);

}  // namespace sv
