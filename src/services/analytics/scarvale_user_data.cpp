/*
 * Builds a snapshot of the player's state from the game's controllers, the inventory and saved
 * values. Coins and energy come from their controllers when these exist and from storage
 * otherwise. For other sources that may be absent, Populate leaves the property out or writes a
 * placeholder. Write and Read handle only the `level` field, which is separate from the "level"
 * property that Populate takes from the level controller.
 */
#include "services/analytics/scarvale_user_data.h"

#include "core/json.h"
#include "core/save/save_controller.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "engine/storage/prefs.h"
#include "gamedata/backend/backend_loader.h"
#include "garage/model/inventory.h"
#include "garage/model/machine.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_variable.h"
#include "liveops/missions/mission_tracker.h"
#include "liveops/pass/battle_pass_controller.h"
#include "run/level_controller.h"
#include "services/ads/ads_controller.h"
#include "weapons/model/weapon_type.h"

namespace sv {
namespace {

// The keys do not follow from the enum names: "n_chain_lightning" reports StunGun, "n_chainsaw"
// Lance and "n_homing_missile" Rocket. A weapon without a row here has no level among the
// properties.
constexpr std::pair<std::string_view, WeaponType> WEAPON_KEYS[] = {
    {"n_c4_drone", WeaponType::C4Drone},
    {"n_chain_lightning", WeaponType::StunGun},
    {"n_chainsaw", WeaponType::Lance},
    {"n_disc_blades", WeaponType::DiscBlades},
    {"n_flameballs", WeaponType::FlameThrower},
    {"n_homing_missile", WeaponType::Rocket},
    {"n_laser_gun", WeaponType::Laser},
    {"n_machine_gun", WeaponType::MachineGun},
    {"n_mortar", WeaponType::Mortar},
    {"n_phase_ball", WeaponType::PhaseBall},
    {"n_phase_engine", WeaponType::PhaseEngine},
    {"n_phase_sabers", WeaponType::PhaseSabers},
    {"n_plasma_gun", WeaponType::PlasmaGun},
    {"n_portable_black_hole", WeaponType::PortableBlackHole},
    {"n_roller_mines", WeaponType::RollerMines},
    {"n_shotgun", WeaponType::Shotgun},
    {"n_spikes", WeaponType::Spikes},
    {"n_static_discharge", WeaponType::StaticDischarge},
};

int Saved(std::string_view key) { return SaveController::GetInt(key); }

// ReadCoins fills this by position, and all three are ints, so a change of order here would swap
// the figures without a compile error.
struct Coins {
  int balance, gained, spent;
};

Coins ReadCoins() {
  // All three figures come from one source, the live tracker or the save, and are not mixed.
  if (CoinsController* controller = CoinsController::instance()) {
    const CurrencyTracker& coins = controller->coins();
    return {coins.Get(), coins.GetTotalGained(), coins.GetTotalSpent()};
  }
  return {Saved(CoinsController::PLAYER_MAIN_COINS_KEY), Saved(CoinsController::PLAYER_MAIN_COINS_GAINED_KEY),
          Saved(CoinsController::PLAYER_MAIN_COINS_SPENT_KEY)};
}

int ReadEnergy() {
  if (EnergyController* controller = EnergyController::instance()) {
    // A controller that has no main tracker also falls through to the stored value, which is in
    // Prefs and not in the save that Saved reads.
    if (const EnergyTracker* energy = controller->mainEnergyTracker()) return energy->energy();
  }
  return Prefs::GetInt(EnergyController::MAIN_ENERGY_KEY);
}

}  // namespace

void ScarvaleUserData::Populate(EventData& userProperties) const {
  // The level controller, mission tracker, machine and fuel stat may each be null and are tested
  // before use.
  LevelController* levels = LevelController::instance();
  const MissionTracker* missions = MissionTracker::instance();
  const Inventory& inventory = Inventory::mainInventory();
  const Machine* machine = inventory.equippedMachine().get();
  const std::shared_ptr<MachineStat> fuel = inventory.GetMachineStat(MachineStatType::Fuel);
  const Coins coins = ReadCoins();

  userProperties["total_times_played"] = Saved(TOTAL_TIMES_PLAYED_KEY);
  userProperties["losses_in_a_row"] = Saved(LOSSES_IN_A_ROW_KEY);
  userProperties["wins_in_a_row"] = Saved(WINS_IN_A_ROW_KEY);
  if (levels) userProperties["level"] = levels->lastUnlockedLevelNumber();
  if (missions) {
    userProperties["missions_completed_daily"] = missions->numCompletedDailyMissions();
    userProperties["missions_completed_continuous"] = missions->numCompletedContinuousMissions();
  }
  BackendLoader* backend = BackendLoader::instance();
  // No backend and a backend without a test look the same from here on: both report "none".
  const std::optional<std::string> test = backend ? backend->testKey() : std::nullopt;
  userProperties["test"] = test.value_or("none");
  // A test with no group reports a null group.
  if (test) {
    // `test` holds a value only when there is a backend, so the pointer needs no second check.
    const std::optional<std::string> group = backend->testGroupKey();
    // Both arms are wrapped because the two sides of the conditional need a common type. A test
    // "A" without a group thus gives "A" and null, whereas no test gives "none" twice.
    userProperties["test_group"] = group ? EventData::Value(*group) : EventData::Value();
  } else {
    userProperties["test_group"] = "none";
  }
  if (machine) userProperties["hex_level"] = machine->numUnlockedSlots();
  userProperties["hex_slots_filled"] = inventory.GetNumEquippedWeapons();
  // The index starts at 0 and the reported level at 1, so index 2 is sent as 3.
  if (fuel) userProperties["current_fuel_level"] = fuel->currentIndex() + 1;
  // Every row of the table writes its key on each call, so supporting another weapon takes only a
  // new row.
  for (const auto& [key, kind] : WEAPON_KEYS) userProperties[key] = inventory.GetCurrentWeaponLevel(kind);
  userProperties["current_soft"] = coins.balance;
  userProperties["total_soft_gained"] = coins.gained;
  userProperties["total_soft_spent"] = coins.spent;
  // Counts the continuous missions alone, the same number as "missions_completed_continuous".
  // Daily ones are not added in.
  if (missions) userProperties["missions_completed"] = missions->numCompletedContinuousMissions();
  userProperties["daily_reward_collected"] = Saved("DAILY_REWARD_DAY");
  userProperties["energy"] = ReadEnergy();
  if (levels) {
    // The same number as "level" above, under a second name.
    userProperties["current_world"] = levels->lastUnlockedLevelNumber();
    userProperties["current_milestone"] = levels->lastCompletedCheckpoint();
  }
  userProperties["offers_received"] = Saved("UPSELL_LIFETIME_TIMES_SHOWN");
  // Cast because size() returns an unsigned type, while the other counts here are ints.
  userProperties["total_weapons_unlocked"] = static_cast<int>(inventory.weapons().size());
  userProperties["total_continue_running"] = Saved(LevelController::LIFETIME_NUM_CONTINUES_KEY);
  userProperties["total_power"] = inventory.GetTotalPowerOfEquippedWeapons();
  userProperties["current_hard_currency"] = Saved(CoinsController::PLAYER_GEMS_KEY);
  userProperties["total_hard_currency_gained"] = Saved(CoinsController::PLAYER_GEMS_GAINED_KEY);
  userProperties["total_hard_currency_spent"] = Saved(CoinsController::PLAYER_GEMS_SPENT_KEY);
  userProperties["battle_pass_purchased"] = BattlePassController::IsBattlePassActive();
  if (levels) userProperties["fps"] = levels->lastGameAverageFPS();
  const std::optional<std::string> backendId = backend ? backend->backendID() : std::nullopt;
  // This placeholder is in capitals, unlike the "none" of the test properties, so whoever compares
  // against it has to match the case.
  userProperties["backend_ID"] = backendId.value_or("NONE");
  userProperties["total_ads_watched"] = AdsController::lifetimeAdsCompleted();
  userProperties["total_interstitials_watched"] = AdsController::lifetimeInterstitialsCompleted();
}

// Read looks for this same key, so the two must change together.
void ScarvaleUserData::Write(Json& record) const { record["level"] = level; }

// A record without a level keeps the current one.
void ScarvaleUserData::Read(const Json& record) { level = Member<int>(record, "level").value_or(level); }

}  // namespace sv
