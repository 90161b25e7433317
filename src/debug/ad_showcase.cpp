/*
 * Registers named actions that open the ad popups or set the active energy pool directly. The
 * bonus popups go through ShowBonus, which picks popup, text and placement by one index, while the
 * loading and counter popups are opened in place. Results come back through callbacks, and those
 * given here do no more than log.
 */
#include "debug/ad_showcase.h"

#include "core/save/save_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/prelude.h"
#include "services/ads/ad_bonus_popup.h"
#include "services/ads/ad_counter_listener.h"
#include "services/ads/ad_counter_popup.h"
#include "services/ads/ad_loading_popup.h"
#include "ui/popups/popup_controller.h"

namespace sv {

SV_COMPONENT(AdShowcase);

void AdShowcase::Describe(Fields& fields) {
  fields.Action("Drain", [] { EnergyController::instance()->activeEnergyTracker()->SetEnergy(0); });
  fields.Action("Fill", [] {
    EnergyTracker& pool = *EnergyController::instance()->activeEnergyTracker();
    pool.SetEnergy(pool.maxEnergy());
  });
  fields.Action("CoinBonus", [] { ShowBonus(0, false); });
  fields.Action("FreeBonus", [] { ShowBonus(0, true); });
  fields.Action("ShardBonus", [] { ShowBonus(1, false); });
  fields.Action("DiscountBonus", [] { ShowBonus(2, false); });
  fields.Action("Loading", [] {
    PopupController::instance()->adPopup()->Show("debug", [](bool shown) {
      Log::Info("[AdShowcase] The loading popup closed: {}", shown ? "shown" : "failed");
    });
  });
  // The saved count is capped before it reaches the popup: if the maximum were 5, a saved 7 would
  // be shown as 5 of 5.
  fields.Action("Counter", [] {
    const int count = SaveController::GetInt(AdCounterListener::AD_COUNT_KEY);
    PopupController::instance()->adCounterPopup()->Show(
        AdCounterListener::AD_COUNTER_REWARD_COUNT, 0, std::min(count, AdCounterListener::AD_COUNT_MAX),
        AdCounterListener::AD_COUNT_MAX, [] { Log::Info("[AdShowcase] The counter was claimed."); });
  });
}

// `which` must be 0, 1 or 2, as it also indexes the two arrays below, which have three entries.
// For example, 1 gives the shard popup with "+10" and the placement "get_shards".
void AdShowcase::ShowBonus(int which, bool isFree) {
  PopupController& popups = *PopupController::instance();
  const Ref<AdBonusPopup> popup = which == 0   ? popups.adCoinPopup()
                                  : which == 1 ? popups.adShardPopup()
                                               : popups.adDiscountPopup();
  if (!popup) return Log::Error("[AdShowcase] No bonus popup.");
  const std::string_view placements[] = {"coins", "get_shards", "discount"};
  const std::string_view bonuses[] = {"+250", "+10", "-50%"};
  popup->Show(nullptr, bonuses[which], placements[which], "showcase", isFree,
              [](bool took) { Log::Info("[AdShowcase] The bonus was {}.", took ? "taken" : "declined"); }, {});
}

}  // namespace sv
