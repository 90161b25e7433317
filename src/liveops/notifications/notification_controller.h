#pragma once

#include "core/controllers/base_controller.h"

namespace sv {

/// Schedules the local notifications that call a player back: full energy, a daily reward, an event.
// TODO(#11): all of it.
class NotificationController : public GenericBaseController<NotificationController> {
 public:
  void Initialize() override {}
};

}  // namespace sv
