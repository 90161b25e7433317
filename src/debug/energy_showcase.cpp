/*
 * Offers named actions that add energy, spend it, show the battle pass popup and load the time.
 * Each looks up what it needs when it is run, not when it is registered.
 */
#include "debug/energy_showcase.h"

#include "economy/energy/energy_controller.h"
#include "engine/prelude.h"
#include "gamedata/backend/time_loading_blocker.h"
#include "liveops/pass/battlepass_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(EnergyShowcase);

void EnergyShowcase::Describe(Fields& fields) {
  fields("gain", _gain);
  fields("cost", _cost);
  fields("blocker", _blocker);
  fields.Action("Gain", [this] { EnergyController::instance()->AddEnergy(_gain, "debug"); });
  fields.Action("Play", [this] { Play(); });
  fields.Action("ShowPass",
                [] { PopupController::instance()->GetPopup<BattlepassPopup>(PopupType::Battlepass)->Show(); });
  fields.Action("LoadTime", [this] { _blocker->LoadTime(nullptr); });
}

// The energy controller must exist before this component is created.
void EnergyShowcase::OnCreate() { EnergyController::instance()->mainEnergyTracker()->SetTrackerEnabled(true); }

void EnergyShowcase::Play() const {
  // The callback only logs whether the energy was paid; no run is started from here.
  EnergyController::instance()->TryUseEnergy(_cost, true, "debug", [](bool isPaid) {
    Log::Info("[EnergyShowcase] The run starts {}.", isPaid ? "paid" : "unpaid");
  });
}

}  // namespace sv
