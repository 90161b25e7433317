#pragma once

#include "core/controllers/base_controller.h"

namespace sv {

/// Gifts sent from the backend, the chain of timed rewards and the timed coin doubler.
// TODO(#10): all of it, with the timed coin doubler's time left for the run's display.
class RewardsController : public GenericBaseController<RewardsController> {
 public:
  void Initialize() override {}
};

}  // namespace sv
