/*
 * Runs `Initialize` on the controllers it finds, highest priority first. The sort is stable, so
 * equal priorities keep the order in which they were found.
 */
#include "core/controllers/controllers_initializer.h"

#include "core/controllers/base_controller.h"

namespace sv {

SV_COMPONENT(ControllersInitializer);

void ControllersInitializer::OnCreate() {
  std::vector<BaseController*> controllers = node().GetComponentsInChildren<BaseController>();
  std::ranges::stable_sort(controllers, std::greater(), &BaseController::priority);
  for (BaseController* controller : controllers) controller->Initialize();
}

}  // namespace sv
