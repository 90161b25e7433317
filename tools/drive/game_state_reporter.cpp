/*
 * Adds the game state's enum name to the state answer, as long as a state controller exists.
 */
#include "core/controllers/state_controller.h"
#include "engine/base/enum_names.h"
#include "state_reporter.h"

namespace sv {
namespace {

const StateReporter GAME_STATE([](Json& state) {
  if (const StateController* controller = StateController::instance()) {
    state["gameState"] = EnumName(controller->gameState);
  }
});

}  // namespace
}  // namespace sv
