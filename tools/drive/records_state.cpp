#include "economy/coins_controller.h"
#include "run/level_controller.h"
#include "state_reporter.h"

namespace sv {
namespace {

const StateReporter LEVEL([](Json& state) {
  if (const LevelController* controller = LevelController::instance()) state["level"] = controller->selectedLevelNumber;
});

const StateReporter WALLET([](Json& state) {
  if (CoinsController* controller = CoinsController::instance()) {
    state["coins"] = controller->coins().Get();
    state["gems"] = controller->gems().Get();
  }
});

}  // namespace
}  // namespace sv
