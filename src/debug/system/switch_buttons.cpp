/*
 * Two switches built on LabelledDebugButton, each keeping a saved value and a live one in step.
 * The balance test pairs a key in the save with a tag in the data loader's list; demo mode pairs a
 * key with the state controller's flag.
 */
#include "debug/system/switch_buttons.h"

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "gamedata/data_loader.h"

namespace sv {

SV_COMPONENT(DataBalanceTestButton);
SV_COMPONENT(DemoEnabledButton);

void DataBalanceTestButton::Act() {
  DataLoader* loader = DataLoader::instance();
  if (!loader) Log::Warning("[Debug] There is no data loader: only the saved switch changes");
  // The key's presence is the switch, not its value, so switching off deletes it instead of
  // storing 0.
  if (SaveController::HasKey(DATA_BALANCE_TEST_ENABLED_KEY)) {
    SaveController::DeleteKey(DATA_BALANCE_TEST_ENABLED_KEY);
    if (loader) std::erase(loader->gameDataTags, DATA_BALANCE_TAG);
  } else {
    SaveController::SetInt(DATA_BALANCE_TEST_ENABLED_KEY, 1, SaveLocation::LocalOnly);
    // The loader took the tag when it was made if the switch was on then, so it may hold it already.
    if (loader && std::ranges::count(loader->gameDataTags, DATA_BALANCE_TAG) == 0) {
      loader->gameDataTags.emplace_back(DATA_BALANCE_TAG);
    }
  }
}

std::string DataBalanceTestButton::LabelText() const {
  return fmt::format("Use Balance Test: {}", SaveController::HasKey(DATA_BALANCE_TEST_ENABLED_KEY) ? "True" : "False");
}

void DemoEnabledButton::Act() {
  StateController::SetDemoMode(!StateController::isDemoMode());
  // Saves the mode read back from the controller, so the save matches what is really in force.
  SaveController::SetInt(StateController::IS_DEMO_MODE_KEY, StateController::isDemoMode() ? 1 : 0,
                         SaveLocation::LocalOnly);
}

std::string DemoEnabledButton::LabelText() const {
  return fmt::format("Demo Mode: {}", StateController::isDemoMode() ? "ACTIVE" : "NOT ACTIVE");
}

}  // namespace sv
