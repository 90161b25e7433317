/*
 * Brings an energy pool to a typed amount by adding or using the difference, so that the change
 * runs through the tracker's calls with a placement instead of overwriting the value. The input
 * and the pool are checked before anything changes.
 */
#include "debug/cheats/items_set_energy_button.h"

#include "debug/menu/debug_input.h"
#include "economy/energy/energy_controller.h"
#include "engine/base/math.h"
#include "engine/prelude.h"
#include "engine/ui/controls/text_field.h"

namespace sv {

SV_COMPONENT(SetEnergyButton);

namespace {

constexpr std::string_view PLACEMENT = "debug";

}  // namespace

void SetEnergyButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("inputField", inputField);
  fields("isMainEnergy", isMainEnergy);
}

void SetEnergyButton::OnClick() {
  BaseButton::OnClick();
  const std::optional<int> target = DebugInput::ReadWholeNumber(inputField.get(), "SetEnergyButton");
  if (!target) return;
  if (*target < 0) return Log::Warning("[SetEnergyButton] Energy cannot be {}: nothing changed.", *target);
  EnergyController* energy = EnergyController::instance();
  // A missing controller and a missing pool both give null and share the warning below.
  EnergyTracker* tracker = !energy        ? nullptr
                           : isMainEnergy ? energy->mainEnergyTracker()
                                          : energy->eventEnergyTracker();
  if (!tracker) return Log::Warning("[SetEnergyButton] No {} energy pool to set.", isMainEnergy ? "main" : "event");
  const int current = tracker->energy();
  // Going from 30 to 50 adds 20, and from 50 to 30 uses 20. If the pool is at the target already,
  // the second branch runs with 0.
  if (current < *target) {
    // The subtraction is done in 64 bits, as the largest int minus a negative balance would
    // overflow an int.
    tracker->AddEnergy(ToInt(int64_t{*target} - current), PLACEMENT);
  } else {
    tracker->UseEnergy(ToInt(int64_t{current} - *target), PLACEMENT);
  }
}

}  // namespace sv
